#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "document/links.h"

void VeltorineForm::ShowTopicCount()
{
    TopicCountLabel.setText(QStringLiteral("Topic Count: ") + QString::number(m_doc->fTopicCount));
}

// The General page's grid shows the document's global links, one a row.
void VeltorineForm::LoadGlobalTopicLinks(HelpDocument &doc)
{
    const std::int32_t count = std::min(doc.fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
    for (std::int32_t row = 0; row < GlobalStringGrid.listCount(); ++row) {
        const bool used = row < count;
        GlobalStringGrid.setCell(row, 0, used ? doc.fGlobalLinksMatchingWord[row + 1] : QString());
        GlobalStringGrid.setCell(row, 1, used ? doc.fGlobalLinksTopicTitle[row + 1] : QString());
    }
}

namespace {

// The General page's list as the model's link grid. Rows the list does not have read empty.
class GlobalLinkListGrid : public GlobalLinkGrid
{
public:
    explicit GlobalLinkListGrid(platform::ListBox &list) : m_list(list) {}
    QString cell(std::int32_t row, std::int32_t column) const override
    {
        return row < m_list.listCount() ? m_list.cell(row, column) : QString();
    }
    void setCell(std::int32_t row, std::int32_t column, const QString &text) override
    {
        if (row < m_list.listCount())
            m_list.setCell(row, column, text);
    }

private:
    platform::ListBox &m_list;
};

} // namespace

// While the General page shows, its grid is where the author edits the global links; the
// model follows it. A grid never filled (no window set up) holds nothing to store.
void VeltorineForm::SaveGlobalTopicLinks(HelpDocument &doc)
{
    if (GlobalStringGrid.listCount() == 0)
        return;
    ::SaveGlobalTopicLinks(doc, GlobalLinkListGrid(GlobalStringGrid));
}
