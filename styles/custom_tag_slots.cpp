#include "styles/custom_tag_slots.h"

#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

namespace {

const QString kName = QStringLiteral("Name");
const QString kTagName = QStringLiteral("TagName");
const QString kBold = QStringLiteral("Bold");
const QString kItalic = QStringLiteral("Italic");
const QString kUnderline = QStringLiteral("Underline");
const QString kColor = QStringLiteral("Color");

} // namespace

void CustomTagSlots::resetCustomTags()
{
    for (std::int32_t n = 0; n <= LastCustomTag; ++n) {
        fCustomTagColor[n] = QStringLiteral("Black");
        fCustomTagBold[n] = false;
        fCustomTagItalic[n] = false;
        fCustomTagUnderline[n] = false;
        if (n >= 1)
            fCustomTagTagName[n].clear();
    }
}

void CustomTagSlots::ReadCustomTags(const TXMLNode &customTags)
{
    std::int32_t position = 0;
    KvXMLRef child;
    while (customTags.IterateChildren(position, child) && position - 1 <= LastCustomTag) {
        if (platform::equalsIgnoringCase(child->GetAttribute(kName), QStringLiteral("CustomTag"))) {
            const std::int32_t n = position - 1;
            std::int32_t cursor = 0;
            KvXMLRef field;
            while (child->IterateChildren(cursor, field)) {
                const QString name = field->GetAttribute(kName);
                if (platform::equalsIgnoringCase(name, kTagName))
                    fCustomTagTagName[n] = field->GetValue();
                else if (platform::equalsIgnoringCase(name, kBold))
                    fCustomTagBold[n] = field->GetBoolValue();
                else if (platform::equalsIgnoringCase(name, kItalic))
                    fCustomTagItalic[n] = field->GetBoolValue();
                else if (platform::equalsIgnoringCase(name, kUnderline))
                    fCustomTagUnderline[n] = field->GetBoolValue();
                else if (platform::equalsIgnoringCase(name, kColor))
                    fCustomTagColor[n] = field->GetValue();
                platform::yield();
            }
        }
        platform::yield();
    }
}

void CustomTagSlots::WriteCustomTags(TXMLNode &documentElement) const
{
    KvXMLRef tags = documentElement.CreateChildNode(0, TXMLNode::Element);
    tags->SetAttribute(kName, QStringLiteral("CustomTags"));
    tags->SetAttribute(QStringLiteral("Count"), QString::number(LastCustomTag + 1));
    for (std::int32_t n = 0; n <= LastCustomTag; ++n) {
        KvXMLRef tag = tags->AddNode();
        tag->SetAttribute(kName, QStringLiteral("CustomTag"));
        tag->AddStr(kTagName, fCustomTagTagName[n]);
        tag->AddBool(kBold, fCustomTagBold[n]);
        tag->AddBool(kItalic, fCustomTagItalic[n]);
        tag->AddBool(kUnderline, fCustomTagUnderline[n]);
        tag->AddStr(kColor, fCustomTagColor[n]);
    }
}
