// The main window as the running of an action sees it: a Topic action shows its topic as a
// link on the same page would.
#include "app/veltorine_form.h"

#include "view/topic_view.h"
#include "view/tree_view.h"

void VeltorineForm::DoAction(std::int32_t n, std::int32_t x, std::int32_t y) { m_actions.DoAction(n, x, y); }

HelpDocument &VeltorineForm::actionDocument() { return *m_doc; }

ViewHost::Page VeltorineForm::actionPage() const { return static_cast<ViewHost::Page>(PageControl.value()); }

bool VeltorineForm::openExternalTopic(ViewHost::Page page, QString &target)
{
    TTopicView &view = page == ViewHost::Page::Contents ? *m_contents->fContentsTopicView : *m_index->fIndexTopicView;
    return view.LoadExternalFile(target);
}

void VeltorineForm::selectContentsTopic(const QString &title) { m_navigation->SelectContentsByTitle(title); }

void VeltorineForm::showIndexTopic(const QString &title) { ShowContentsTopic(title, false); }
