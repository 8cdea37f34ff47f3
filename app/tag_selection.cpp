#include "app/veltorine_form.h"

#include "app/tag_scan.h"

bool VeltorineForm::DoSmartSelectionTagStart(const QString &text, std::int32_t p) const
{
    return TagScan::isTagStart(text, p);
}

// Selects the text between the brackets of the tag around the insertion point; the length
// of a selection is not looked at.
bool VeltorineForm::DoSmartSelection()
{
    const TagScan::Enclosing tag = TagScan::enclosingTag(BodyMemo.text(), BodyMemo.selStart());
    if (!tag.found())
        return false;
    BodyMemo.setSelStart(tag.open);
    BodyMemo.setSelLength(tag.close - tag.open - 1);
    return true;
}

bool VeltorineForm::InsideImageActionTableTag(std::int32_t &kind)
{
    const std::int32_t found = TagScan::attributeTagKind(BodyMemo.text(), BodyMemo.selStart());
    if (found == 0)
        return false;
    kind = found;
    return true;
}
