// Topic elements: one "Topic" element fills one topic slot.
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/node_children.h"

namespace {

// A cell list ("TopicLinks" or "Keywords"): the cell after the stated count is emptied as
// the list's end, then each child fills the cell of its position. Cells beyond 50 are not
// stored; a list that reaches further is noted in `leftOut` when given.
template <class Fill>
void readCells(const xml::Element &list, HelpDocument::CellRow<QString> &endCells, LeftOut *leftOut,
               LeftOut::Kind kind, QLatin1String item, Fill fill)
{
    if (leftOut)
        leftOut->noteCells(kind, listReach(list, item, HelpDocument::MaxTopicCells), HelpDocument::MaxTopicCells);
    const std::int32_t count = platform::leadingNumber(list.GetAttribute(QLatin1String("Count")));
    if (count >= 0 && count < HelpDocument::MaxTopicCells)
        endCells[count + 1].clear();
    std::int32_t position = 0;
    xml::Element child;
    while (list.IterateChildren(position, child)) {
        if (position <= HelpDocument::MaxTopicCells)
            fill(position, child);
        platform::yield();
    }
}

void readTopic(HelpDocument &doc, std::int32_t i, const xml::Element &topic, bool isHex, LeftOut *leftOut = nullptr)
{
    const auto text = [isHex](const xml::Element &node) { return xml::textOf(node, isHex); };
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
    xml::Element c;
    while (topic.IterateChildren(cursor, c)) {
        if (c.nameIs(QLatin1String("Title"))) {
            doc.fTopicTitle[i] = text(c);
        } else if (c.nameIs(QLatin1String("Condition"))) {
            doc.fTopicCondition[i] = text(c);
        } else if (c.nameIs(QLatin1String("ID"))) {
            doc.fTopicID[i] = c.GetValue();
        } else if (c.nameIs(QLatin1String("Level"))) {
            doc.fTopicLevel[i] = c.GetIntValue();
        } else if (c.nameIs(QLatin1String("Expanded"))) {
            doc.fTopicExpanded[i] = c.GetBoolValue();
        } else if (c.nameIs(QLatin1String("Body"))) {
            // Held as the file's slice: the reader decodes the hex ones once all topics are in,
            // side by side; other forms are decoded when the topic is shown, searched or written.
            const qsizetype length = qsizetype(c.valueView().size());
            doc.fTopicBody[i] = StoredText::stored(isHex ? StoredText::Form::HexUnicode : StoredText::Form::MacRoman,
                                                   c.source(), c.valueOffset(), length);
        } else if (c.nameIs(QLatin1String("TopicLinks"))) {
            readCells(c, doc.fTopicLinksMatchingWord[i], leftOut, LeftOut::Kind::TopicLinks,
                      QLatin1String("TopicLink"), [&](std::int32_t k, const xml::Element &link) {
                if (!link.nameIs(QLatin1String("TopicLink")))
                    return;
                std::int32_t inner = 0;
                xml::Element part;
                while (link.IterateChildren(inner, part)) {
                    if (part.nameIs(QLatin1String("MatchingWord")))
                        doc.fTopicLinksMatchingWord[i][k] = text(part);
                    else if (part.nameIs(QLatin1String("TopicTitle")))
                        doc.fTopicLinksTopicTitle[i][k] = text(part);
                    platform::yield();
                }
            });
        } else if (c.nameIs(QLatin1String("Keywords"))) {
            readCells(c, doc.fTopicKeywords[i], leftOut, LeftOut::Kind::Keywords, QLatin1String("Keyword"),
                      [&](std::int32_t k, const xml::Element &keyword) {
                if (keyword.nameIs(QLatin1String("Keyword")))
                    doc.fTopicKeywords[i][k] = text(keyword);
            });
        }
        platform::yield();
    }
}

} // namespace

void HelpDocument::ReadTopic(std::int32_t i, const xml::Element &topic) { readTopic(*this, i, topic, false); }

void HelpDocument::ReadTopicUnicode(std::int32_t i, const xml::Element &topic) { readTopic(*this, i, topic, true); }

void HelpDocument::readTopicFromFile(std::int32_t i, const xml::Element &topic, bool isHex, LeftOut &leftOut)
{
    readTopic(*this, i, topic, isHex, &leftOut);
}
