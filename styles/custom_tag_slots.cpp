/*
 * Holds a fixed row of custom tag styles and moves them to and from XML. The XML gives a slot no
 * number: its place among the children identifies it, so reader and writer rely on the same order.
 * Reading overlays the current values, so a caller that wants defaults for omitted fields resets
 * first.
 */
#include "styles/custom_tag_slots.h"

#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"
#include "xml/node_children.h"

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
        // Slot 0 keeps its tag name through a reset; only its colour and styles change.
        if (n >= 1)
            fCustomTagTagName[n].clear();
    }
}

void CustomTagSlots::ReadCustomTags(const TXMLNode &customTags) { readCustomTags(customTags); }

void CustomTagSlots::ReadCustomTags(const xml::Element &customTags) { readCustomTags(customTags); }

template <class Node>
void CustomTagSlots::readCustomTags(const Node &customTags)
{
    std::int32_t position = 0;
    xml::Child<Node> child;
    // The position is already one past the child in hand: 1 means slot 0. Stopping beyond
    // LastCustomTag keeps n within the slots.
    while (customTags.IterateChildren(position, child) && position - 1 <= LastCustomTag) {
        // A child of another name still uses up its position: CustomTag, other, CustomTag fill
        // slots 0 and 2.
        if (xml::nameIs(*child, QLatin1String("CustomTag"))) {
            const std::int32_t n = position - 1;
            std::int32_t cursor = 0;
            xml::Child<Node> field;
            while (child->IterateChildren(cursor, field)) {
                if (xml::nameIs(*field, QLatin1String("TagName")))
                    fCustomTagTagName[n] = field->GetValue();
                else if (xml::nameIs(*field, QLatin1String("Bold")))
                    fCustomTagBold[n] = field->GetBoolValue();
                else if (xml::nameIs(*field, QLatin1String("Italic")))
                    fCustomTagItalic[n] = field->GetBoolValue();
                else if (xml::nameIs(*field, QLatin1String("Underline")))
                    fCustomTagUnderline[n] = field->GetBoolValue();
                else if (xml::nameIs(*field, QLatin1String("Color")))
                    fCustomTagColor[n] = field->GetValue();
                // Events may run here while the slots are only partly filled.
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
    // Unused slots are written too, since skipping one would shift the later ones when read back.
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
