/*
 * Hands the requests of the topic views and the Index page on to the part of the main window that
 * carries them out: its owner for documents, the navigation for topics, the Edit page for the
 * editor. It holds nothing but the window reference and asks for the part at each call.
 */
#include "app/form_view_host.h"

#include "app/veltorine_form.h"
#include "view/tree_view.h"

bool FormViewHost::OpenHelpFile(const QString &fileName, const QString &topicID)
{
    // The link has already written the open document where its rule says.
    return m_window.owner().switchDocument(DocumentRoad::Link, fileName, topicID);
}

bool FormViewHost::WriteHelpFile() { return m_window.owner().writeBeforeReplacing(); }

void FormViewHost::SetPageControl(std::int32_t page) { m_window.SetPageControl(page); }

// The panel's value is the page number in the numbering of ViewHost::Page.
std::int32_t FormViewHost::currentPage() const { return m_window.PageControl.value(); }

void FormViewHost::ShowContentsTopic(const QString &title, bool forContents)
{
    m_window.navigation().ShowContentsTopic(title, forContents);
}

void FormViewHost::ShowContentsSlot(std::int32_t slot) { m_window.navigation().ShowContentsSlot(slot); }

void FormViewHost::GotoTopicID(const QString &topicID) { m_window.navigation().GotoTopicID(topicID); }

void FormViewHost::SelectContentsByTitle(const QString &title)
{
    // Goes straight to the Contents page's tree, not through the navigation as the topic calls
    // above do.
    m_window.contents().fContentsTreeView->SelectByTitle(title);
}

void FormViewHost::DoAction(std::int32_t actionID, std::int32_t x, std::int32_t y)
{
    m_window.actionHost().actions().DoAction(actionID, x, y);
}

// No check is made here of which page shows: these calls go to the Edit page even from another
// one.
void FormViewHost::SaveTopic() { m_window.edit().SaveTopic(); }
void FormViewHost::LoadTopic() { m_window.edit().LoadTopic(); }
void FormViewHost::EmptyTopicEditor() { m_window.edit().EmptyTopicEditor(); }
void FormViewHost::EmptyContentsTopic() { m_window.navigation().EmptyContentsTopic(); }

// While the keyword list fills, a change of the chosen topic is not followed.
void FormViewHost::setChangeTopicEnabled(bool enabled) { m_window.fEnableChangeTopic = enabled; }
