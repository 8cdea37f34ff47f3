// The main window as the application object and the host channels see it.
#include "app/veltorine_form.h"

#include "document/help_document.h"

QString VeltorineForm::helpFileName() const { return doc().fHelpFileName; }

platform::Canvas &VeltorineForm::firstTopicCanvas() { return m_contents->topicCanvas(); }

QString VeltorineForm::firstTopicTitle() const { return m_contents->shownTitle(); }

QString VeltorineForm::selectedTopicTitle() const
{
    switch (static_cast<ViewHost::Page>(PageControl.value())) {
    case ViewHost::Page::Contents:
        return m_contents->selectedTitle();
    case ViewHost::Page::Index:
        return m_index->selectedTitle();
    default:
        return {};
    }
}
