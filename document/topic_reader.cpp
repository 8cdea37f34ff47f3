// Topic elements: one "Topic" element fills one topic slot.
#include "document/help_document.h"
#include "foundation/hex_unicode.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

namespace {

bool is(const TXMLNode &node, QLatin1String name)
{
    return platform::equalsIgnoringCase(node.GetAttribute(QStringLiteral("Name")), name);
}

// A cell list ("TopicLinks" or "Keywords"): the cell after the stated count is emptied as
// the list's end, then each child fills the cell of its position. Cells beyond 50 are not
// stored.
template <class Fill>
void readCells(const TXMLNode &list, BoundedArray<QString, HelpDocument::MaxTopicCells> &endCells, Fill fill)
{
    const std::int32_t count = platform::leadingNumber(list.GetAttribute(QStringLiteral("Count")));
    if (count >= 0 && count < HelpDocument::MaxTopicCells)
        endCells[count + 1].clear();
    std::int32_t position = 0;
    KvXMLRef child;
    while (list.IterateChildren(position, child)) {
        if (position <= HelpDocument::MaxTopicCells)
            fill(position, *child);
        platform::yield();
    }
}

void readTopic(HelpDocument &doc, std::int32_t i, const TXMLNode &topic, bool isHex)
{
    const auto text = [isHex](const TXMLNode &node) { return ViewConst::UnicodeFromHex(node.GetValue(), isHex); };
    doc.fTopicTitle[i].clear();
    doc.fTopicID[i].clear();
    doc.fTopicBody[i].clear();
    doc.fTopicCondition[i].clear();
    doc.fTopicLevel[i] = 0;
    doc.fTopicState[i] = true;
    doc.fTopicExpanded[i] = true;
    doc.fTopicLinksMatchingWord[i][1].clear();
    doc.fTopicKeywords[i][1].clear();

    std::int32_t cursor = 0;
    KvXMLRef child;
    while (topic.IterateChildren(cursor, child)) {
        const TXMLNode &c = *child;
        if (is(c, QLatin1String("Title"))) {
            doc.fTopicTitle[i] = text(c);
        } else if (is(c, QLatin1String("Condition"))) {
            doc.fTopicCondition[i] = text(c);
        } else if (is(c, QLatin1String("ID"))) {
            doc.fTopicID[i] = c.GetValue();
        } else if (is(c, QLatin1String("Level"))) {
            doc.fTopicLevel[i] = c.GetIntValue();
        } else if (is(c, QLatin1String("Expanded"))) {
            doc.fTopicExpanded[i] = c.GetBoolValue();
        } else if (is(c, QLatin1String("Body"))) {
            doc.fTopicBody[i] = text(c);
        } else if (is(c, QLatin1String("TopicLinks"))) {
            readCells(c, doc.fTopicLinksMatchingWord[i], [&](std::int32_t k, const TXMLNode &link) {
                if (!is(link, QLatin1String("TopicLink")))
                    return;
                std::int32_t inner = 0;
                KvXMLRef part;
                while (link.IterateChildren(inner, part)) {
                    if (is(*part, QLatin1String("MatchingWord")))
                        doc.fTopicLinksMatchingWord[i][k] = text(*part);
                    else if (is(*part, QLatin1String("TopicTitle")))
                        doc.fTopicLinksTopicTitle[i][k] = text(*part);
                    platform::yield();
                }
            });
        } else if (is(c, QLatin1String("Keywords"))) {
            readCells(c, doc.fTopicKeywords[i], [&](std::int32_t k, const TXMLNode &keyword) {
                if (is(keyword, QLatin1String("Keyword")))
                    doc.fTopicKeywords[i][k] = text(keyword);
            });
        }
        platform::yield();
    }
}

} // namespace

void HelpDocument::ReadTopic(std::int32_t i, const TXMLNode &topic) { readTopic(*this, i, topic, false); }

void HelpDocument::ReadTopicUnicode(std::int32_t i, const TXMLNode &topic) { readTopic(*this, i, topic, true); }
