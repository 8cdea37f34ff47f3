#include "app/form_view_host.h"

#include "app/veltorine_form.h"
#include "view/tree_view.h"

bool FormViewHost::OpenHelpFile(const QString &fileName, const QString &topicID)
{
    // The link has already written the open document where its rule says.
    return m_form.owner().switchDocument(DocumentRoad::Link, fileName, topicID);
}

bool FormViewHost::WriteHelpFile() { return m_form.owner().writeBeforeReplacing(); }

void FormViewHost::SetPageControl(std::int32_t page) { m_form.SetPageControl(page); }

std::int32_t FormViewHost::currentPage() const { return m_form.PageControl.value(); }

void FormViewHost::ShowContentsTopic(const QString &title, bool forContents)
{
    m_form.ShowContentsTopic(title, forContents);
}

void FormViewHost::GotoTopicID(const QString &topicID) { m_form.GotoTopicID(topicID); }

void FormViewHost::ShowContentsSlot(std::int32_t slot) { m_form.ShowContentsSlot(slot); }

void FormViewHost::SelectContentsByTitle(const QString &title)
{
    m_form.contents().fContentsTreeView->SelectByTitle(title);
}

void FormViewHost::DoAction(std::int32_t actionID, std::int32_t x, std::int32_t y) { m_form.DoAction(actionID, x, y); }

void FormViewHost::SaveTopic() { m_form.SaveTopic(); }

void FormViewHost::LoadTopic() { m_form.LoadTopic(); }

void FormViewHost::EmptyTopicEditor() { m_form.EmptyTopicEditor(); }

void FormViewHost::EmptyContentsTopic() { m_form.EmptyContentsTopic(); }
