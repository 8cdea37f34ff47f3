#include "app/veltorine_form.h"

#include "app/tag_items.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/report_boxes.h"

namespace {

constexpr std::int32_t kNestedTag = 10011;

void refuseNestedTag()
{
    GeneralConst::gConflictType = kNestedTag;
    GeneralLib::PoseConflictDialog();
}

bool sameLetter(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }

} // namespace

// Wraps the body's selection in the item's tag, or puts an empty tag at the caret. With the
// caret inside a tag, only an image, action, table or list item goes on, and only inside a
// tag of its own letter: its dialog edits that tag's text in place.
void VeltorineForm::DoTagsCmd(const QString &item)
{
    const QChar letter = TagItems::letterOf(item, *m_doc);
    const bool attribute = TagItems::isAttributeKind(letter);
    SaveTopic();
    const bool inside = DoSmartSelection();
    QString content = BodyMemo.selText();

    // The selection now starts just after the enclosing tag's "[", two after its letter.
    if (inside && attribute && !sameLetter(BodyMemo.text().at(BodyMemo.selStart() - 2), letter)) {
        refuseNestedTag();
        return;
    }

    bool accepted = true;
    switch (letter.toUpper().unicode()) {
    case u'@':
        if (!content.isEmpty())
            accepted = DoLinkDefinition(content);
        break;
    case u'$':
        accepted = DoImageDefinition(content);
        break;
    case u'A':
        accepted = DoActionReference(content);
        break;
    case u'T':
        accepted = DoTableReference(content);
        break;
    case u'L':
        accepted = DoListDefinition(content);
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
        BodyMemo.setSelText(content);
    } else {
        const QString bracketed = content.isEmpty() ? QStringLiteral("[] ") : QStringLiteral("[") + content + QStringLiteral("]");
        BodyMemo.setSelText(QStringLiteral("%") + letter.toUpper() + bracketed);
    }

    // Typing goes between the brackets of an empty text tag; the digit, action, table and
    // list tags always step back two.
    const bool emptyTextTag = !inside && content.isEmpty() && TagItems::isTextKind(letter);
    if (emptyTextTag || letter.isDigit() || (attribute && letter != QChar(u'$'))) {
        BodyMemo.setSelLength(0);
        BodyMemo.setSelStart(BodyMemo.selStart() - 2);
    }
}
