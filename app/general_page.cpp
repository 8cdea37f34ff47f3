#include "app/veltorine_form.h"

#include "document/help_document.h"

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

// Global links are edited with the authoring work; the model keeps what it holds.
void VeltorineForm::SaveGlobalTopicLinks(HelpDocument &) {}
