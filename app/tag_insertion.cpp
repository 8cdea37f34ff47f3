#include "app/tag_insertion.h"

#include "app/edit_page.h"
#include "app/tag_items.h"
#include "app/tag_scan.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/report_boxes.h"
#include "platform/edit_field.h"

namespace {

constexpr std::int32_t kNestedTag = 10011;

void refuseNestedTag()
{
    GeneralConst::gConflictType = kNestedTag;
    GeneralLib::PoseConflictDialog();
}

bool sameLetter(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }

} // namespace

TagInsertion::TagInsertion(EditPage &page, platform::EditField &body) : m_page(page), m_body(body) {}

bool TagInsertion::TagsBtn_MouseDown(std::int32_t, std::int32_t)
{
    BuildTagsPopup();
    return true;
}

void TagInsertion::BuildTagsPopup()
{
    TagPopup.deleteAllRows();
    for (const QString &item : TagItems::popupItems(m_page.doc()))
        TagPopup.addRow(item);
    TagPopup.open();
}

void TagInsertion::TagPopup_Action(const QString &item) { DoTagsCmd(item); }

// Wraps the body's selection in the item's tag, or puts an empty tag at the caret. With the
// caret inside a tag, only an image, action, table or list item goes on, and only inside a
// tag of its own letter: its dialog edits that tag's text in place.
void TagInsertion::DoTagsCmd(const QString &item)
{
    const QChar letter = TagItems::letterOf(item, m_page.doc());
    const bool attribute = TagItems::isAttributeKind(letter);
    m_page.SaveTopic();
    const bool inside = DoSmartSelection();
    QString content = m_body.selText();

    // The selection now starts just after the enclosing tag's "[", two after its letter.
    if (inside && attribute && !sameLetter(m_body.text().at(m_body.selStart() - 2), letter)) {
        refuseNestedTag();
        return;
    }

    bool accepted = true;
    switch (letter.toUpper().unicode()) {
    case u'@':
        if (!content.isEmpty())
            accepted = m_page.host().DoLinkDefinition(content);
        break;
    case u'$':
        accepted = m_page.host().DoImageDefinition(content);
        break;
    case u'A':
        accepted = m_page.host().DoActionReference(content);
        break;
    case u'T':
        accepted = m_page.host().DoTableReference(content);
        break;
    case u'L':
        accepted = m_page.host().DoListDefinition(content);
        break;
    default:
        break;
    }

    // After the link step: a definition confirmed there stays in the document.
    if (inside && !attribute) {
        refuseNestedTag();
        return;
    }
    if (!accepted || letter.isNull())
        return;

    if (inside) {
        m_body.setSelText(content);
    } else {
        const QString bracketed = content.isEmpty() ? QStringLiteral("[] ") : QStringLiteral("[") + content + QStringLiteral("]");
        m_body.setSelText(QStringLiteral("%") + letter.toUpper() + bracketed);
    }

    // Typing goes between the brackets of an empty text tag; the digit, action, table and
    // list tags always step back two.
    const bool emptyTextTag = !inside && content.isEmpty() && TagItems::isTextKind(letter);
    if (emptyTextTag || letter.isDigit() || (attribute && letter != QChar(u'$'))) {
        m_body.setSelLength(0);
        m_body.setSelStart(m_body.selStart() - 2);
    }
}

bool TagInsertion::DoSmartSelectionTagStart(const QString &text, std::int32_t p) const
{
    return TagScan::isTagStart(text, p);
}

// Selects the text between the brackets of the tag around the insertion point; the length
// of a selection is not looked at.
bool TagInsertion::DoSmartSelection()
{
    const TagScan::Enclosing tag = TagScan::enclosingTag(m_body.text(), m_body.selStart());
    if (!tag.found())
        return false;
    m_body.setSelStart(tag.open);
    m_body.setSelLength(tag.close - tag.open - 1);
    return true;
}

bool TagInsertion::InsideImageActionTableTag(std::int32_t &kind)
{
    const std::int32_t found = TagScan::attributeTagKind(m_body.text(), m_body.selStart());
    if (found == 0)
        return false;
    kind = found;
    return true;
}
