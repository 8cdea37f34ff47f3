// The main window as its views see it.
#include "app/veltorine_form.h"

#include "view/tree_view.h"

bool VeltorineForm::OpenHelpFile(const QString &fileName, const QString &topicID)
{
    // The link has already written the open document where its rule says.
    return m_owner->switchDocument(DocumentRoad::Link, fileName, topicID);
}

bool VeltorineForm::WriteHelpFile() { return m_owner->writeBeforeReplacing(); }

std::int32_t VeltorineForm::currentPage() const { return PageControl.value(); }

void VeltorineForm::SelectContentsByTitle(const QString &title) { m_contents->fContentsTreeView->SelectByTitle(title); }
