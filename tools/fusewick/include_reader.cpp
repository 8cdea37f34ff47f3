/*
 * Appends an included help document to a model that already holds the main one. The counts found
 * at the start serve as bases: item n of the included file lands in slot base + n, behind the main
 * document's items. When the whole file is in, the references inside the new topics and tables are
 * shifted by the same bases, and last of all the new topics are moved to the chosen place. Trouble
 * on the way is noted in an IncludeResult; an overflow or an item beyond the ranges ends the work
 * before the shifting.
 */
#include "tools/fusewick/include_reader.h"

#include "document/help_document.h"
#include "document/tool_texts.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "tools/fusewick/reference_offsetting.h"
#include "tools/fusewick/topic_reordering.h"
#include "xml/node_children.h"
#include "xml/tree_file.h"

#include <new>
#include <set>

namespace {

using xml::eachChild;

std::int32_t attributeNumber(const xml::Element &node, const char *attribute)
{
    return platform::leadingNumber(node.GetAttribute(QLatin1String(attribute)));
}

// An empty topic in the slot, whatever it held before.
void clearTopic(HelpDocument &doc, std::int32_t slot)
{
    doc.fTopicTitle[slot].clear();
    doc.fTopicID[slot].clear();
    doc.fTopicLevel[slot] = 0;
    // Expanded and state start as true, unlike the empty or zero fields around them. A place in
    // the topic list that is no Topic keeps exactly these values.
    doc.fTopicExpanded[slot] = true;
    doc.fTopicBody[slot].clear();
    doc.fTopicCondition[slot].clear();
    doc.fTopicState[slot] = true;
    doc.fTopicKeywords[slot] = HelpDocument::CellRow<QString>();
    doc.fTopicLinksMatchingWord[slot] = HelpDocument::CellRow<QString>();
    doc.fTopicLinksTopicTitle[slot] = HelpDocument::CellRow<QString>();
    doc.fTopicLinksIsUsed[slot] = HelpDocument::CellRow<bool>();
}

// Serves for one read of one file: the bases are fixed when the object is made, so a second read
// would place its items over those of the first. Slots 1 to base belong to the main document and
// are not written while the lists are read.
class IncludeReader
{
public:
    explicit IncludeReader(HelpDocument &doc)
        : m_doc(doc),
          m_imageBase(doc.fImageCount),
          m_actionBase(doc.fActionCount),
          m_tableBase(doc.fTableCount),
          m_topicBase(doc.fTopicCount)
    {
        // The main document's words go in first, so that an included link for one of them is
        // recognised as known.
        for (std::int32_t k = 1; k <= doc.fGlobalLinkCount; ++k)
            m_linkWords.insert(doc.fGlobalLinksMatchingWord[k]);
    }

    IncludeResult read(const QString &path, std::int32_t chosenRow)
    {
        // The model still carries the main file's version. Until the included file states its own,
        // it is read as version 1; lists that stand before its Version element are read that way
        // too.
        m_doc.fOldVersion = 1;
        if (!append(path)) {
            m_result.unreadable = true;
            return m_result;
        }
        if (stopped() || m_result.beyondRanges())
            return m_result;
        // Only the appended topics are shifted, as the main ones already point at their own slots.
        // With 10 pictures in the main document, the included picture 3 sits in slot 13, and a
        // reference to 3 has to become 13.
        for (std::int32_t t = m_topicBase + 1; t <= m_doc.fTopicCount; ++t)
            OffsetTopicReferences(m_doc, t, m_imageBase, m_actionBase, m_tableBase);
        for (std::int32_t k = m_tableBase + 1; k <= m_doc.fTableCount; ++k)
            OffsetTableReferences(m_doc, k, m_imageBase, m_actionBase);
        // This has to come last: the loop over the topics finds the new ones by their slots behind
        // m_topicBase, which no longer holds once they are moved.
        ReorderTopics(m_doc, m_topicBase, chosenRow);
        return m_result;
    }

private:
    // False when the file is no complete help document; nothing of it is appended then.
    bool append(const QString &path)
    {
        try {
            xml::Tree tree;
            // The tree is parsed to its end before the model is touched, so a text that is cut
            // off, too deep or has too many elements is turned away here without leaving items
            // behind.
            if (xml::readTreeFile(tree, path, HelpDocument::MaxFileElements) != xml::ParseEnd::Complete)
                return false;
            const xml::Element root = tree.root();
            if (root.isNull())
                return false;
            // Complete XML without a Veltorine element is no help document. An empty Veltorine
            // element is one, and simply appends nothing.
            bool sawDocument = false;
            eachChild(root, [&](std::int32_t, const xml::Element &top) {
                if (!top.nameIs(QLatin1String("Veltorine")))
                    return;
                sawDocument = true;
                eachChild(top, [&](std::int32_t, const xml::Element &e) { readTopLevel(e); });
            });
            return sawDocument;
        } catch (const std::bad_alloc &) {
            return false;
        }
    }

    // The callbacks have no way to end eachChild early, so after an overflow they ask this and
    // return without doing anything.
    bool stopped() const { return m_result.overflow != IncludeResult::Overflow::None; }
    bool hexFrom(std::int32_t version) const { return m_doc.fOldVersion >= version; }

    void readTopLevel(const xml::Element &e)
    {
        if (stopped())
            return;
        if (e.nameIs(QLatin1String("General")))
            eachChild(e, [&](std::int32_t, const xml::Element &g) { readGeneral(g); });
        else if (e.nameIs(QLatin1String("Topics")))
            readTopics(e);
        else if (e.nameIs(QLatin1String("Actions")))
            readActions(e);
        else if (e.nameIs(QLatin1String("Tables")))
            readTables(e);
        else if (e.nameIs(QLatin1String("CustomTags")))
            noteList(LeftOut::Kind::CustomStyles, e, "CustomTag", CustomTagSlots::LastCustomTag + 1, false);
    }

    void readGeneral(const xml::Element &g)
    {
        if (stopped())
            return;
        if (g.nameIs(QLatin1String("Version")))
            m_doc.fOldVersion = g.GetIntValue();
        else if (g.nameIs(QLatin1String("GlobalTopicLinks")))
            readGlobalLinks(g);
        else if (g.nameIs(QLatin1String("Images")))
            readImages(g);
        else if (g.nameIs(QLatin1String("Conditionals")))
            noteList(LeftOut::Kind::Conditionals, g, "Condition", HelpDocument::MaxConditionals, true);
    }

    // A list that reaches past the model's slots, by its Count when `counted` or by the
    // position of an item. The merge takes neither conditionals nor custom styles, but a file
    // beyond the ranges is refused whole, as the main file is. Topics, actions and tables
    // are noted by position only: a Count above their range is cut or refused by this reader.
    void noteList(LeftOut::Kind kind, const xml::Element &list, const char *item, std::int32_t last, bool counted)
    {
        m_result.leftOut.noteList(kind, listReach(list, QLatin1String(item), last, counted), last);
    }

    // One new-link flag runs across all links: a title belongs to the word read last, and
    // is dropped with it when the word was known already (exactly, letter case counting).
    void readGlobalLinks(const xml::Element &links)
    {
        HelpDocument &d = m_doc;
        noteList(LeftOut::Kind::GlobalLinks, links, "TopicLink", HelpDocument::MaxGlobalLinks, true);
        eachChild(links, [&](std::int32_t, const xml::Element &link) {
            if (!link.nameIs(QLatin1String("TopicLink")))
                return;
            eachChild(link, [&](std::int32_t, const xml::Element &part) {
                if (stopped())
                    return;
                if (part.nameIs(QLatin1String("MatchingWord"))) {
                    const QString word = xml::textOf(part, hexFrom(3));
                    // insert().second is true only for a word not yet in the set. If the main
                    // document has "cat", an included "cat" is dropped while "Cat" is added.
                    m_newLink = m_linkWords.insert(word).second;
                    if (!m_newLink)
                        return;
                    // Tested after the check for known words, as those need no slot: a full list
                    // overflows only at the first new word.
                    if (d.fGlobalLinkCount >= HelpDocument::MaxGlobalLinks) {
                        m_result.overflow = IncludeResult::Overflow::GlobalLinks;
                        return;
                    }
                    const std::int32_t k = ++d.fGlobalLinkCount;
                    d.fGlobalLinksMatchingWord[k] = word;
                    // A link may come without a TopicTitle, so the slot must not keep an older
                    // title.
                    d.fGlobalLinksTopicTitle[k].clear();
                    d.fGlobalLinksIsused[k] = false;
                } else if (part.nameIs(QLatin1String("TopicTitle")) && m_newLink) {
                    d.fGlobalLinksTopicTitle[d.fGlobalLinkCount] = xml::textOf(part, hexFrom(3));
                }
            });
        });
    }

    void readImages(const xml::Element &images)
    {
        HelpDocument &d = m_doc;
        eachChild(images, [&](std::int32_t, const xml::Element &image) {
            if (stopped() || !image.nameIs(QLatin1String("Image")))
                return;
            const std::int32_t id = attributeNumber(image, "ID");
            // A number the viewer would not read either: it could only land on a main picture.
            if (id < 1 || id > HelpDocument::MaxImages) {
                ++m_result.picturesOutOfRange;
                return;
            }
            // The ID decides the slot, not the position in the list: with a base of 10, ID 3 goes
            // to slot 13. A bad ID above costs one picture, but a sum past MaxImages stops the
            // whole merge.
            const std::int32_t n = m_imageBase + id;
            if (n > HelpDocument::MaxImages) {
                m_result.overflow = IncludeResult::Overflow::Pictures;
                return;
            }
            // IDs may come in any order and with gaps, so the count follows the highest slot. With
            // a base of 10, ID 5 makes it 15, and a later ID 2 leaves it there.
            d.fImageCount = std::max(d.fImageCount, n);
            d.fImageX[n] = attributeNumber(image, "X");
            d.fImageY[n] = attributeNumber(image, "Y");
            d.fImageLoading[n] = platform::equalsIgnoringCase(image.GetAttribute(QLatin1String("Background")),
                                                              QLatin1String("true"));
            d.fImagePixelString[n] = StoredText::stored(StoredText::Form::MacRoman, image.source(),
                                                        image.valueOffset(), qsizetype(image.valueView().size()));
            d.fImage[n] = QImage();
        });
    }

    // The list's Count, 0 when negative, cut to the number of its children when larger.
    std::int32_t listCount(const xml::Element &list)
    {
        // With three children, a Count of 5 is cut to 3 and noted, a Count of 2 stays and the
        // third child is left out, and -1 becomes 0.
        const std::int32_t stated = std::max(0, attributeNumber(list, "Count"));
        if (stated <= list.childCount())
            return stated;
        ++m_result.countsAboveChildren;
        return list.childCount();
    }

    // Whether `count` more items fit after `base` in a kind of `last` slots; when not, the
    // reading stops with the kind named.
    bool fits(std::int32_t base, std::int32_t count, std::int32_t last, IncludeResult::Overflow kind)
    {
        // The sum is made in 64 bits so that it cannot wrap around. A kind filled exactly to its
        // last slot still fits.
        if (std::int64_t(base) + count <= last)
            return true;
        m_result.overflow = kind;
        return false;
    }

    void readTopics(const xml::Element &list)
    {
        HelpDocument &d = m_doc;
        noteList(LeftOut::Kind::Topics, list, "Topic", HelpDocument::MaxTopics, false);
        const std::int32_t count = listCount(list);
        if (!fits(m_topicBase, count, HelpDocument::MaxTopics, IncludeResult::Overflow::Topics))
            return;
        // listCount never exceeds the number of children, so the loop below reaches each slot up
        // to this new count and none is left unprepared. The tables and actions rely on the same
        // rule.
        d.fTopicCount = m_topicBase + count;
        eachChild(list, [&](std::int32_t n, const xml::Element &topic) {
            if (n > count)
                return;
            const std::int32_t slot = m_topicBase + n;
            clearTopic(d, slot);
            if (!topic.nameIs(QLatin1String("Topic")))
                return;
            d.readTopicFromFile(slot, topic, hexFrom(3), m_result.leftOut);
            // Takes the condition now in the slot as an input, so it must follow
            // readTopicFromFile.
            d.fTopicCondition[slot] = ToolTexts::TopicCondition(topic, d.fOldVersion, d.fTopicCondition[slot]);
        });
    }

    void readActions(const xml::Element &list)
    {
        HelpDocument &d = m_doc;
        noteList(LeftOut::Kind::Actions, list, "Action", ActionSlots::MaxAction, false);
        const std::int32_t count = listCount(list);
        if (!fits(m_actionBase, count, ActionSlots::MaxAction, IncludeResult::Overflow::Actions))
            return;
        d.fActionCount = m_actionBase + count;
        eachChild(list, [&](std::int32_t n, const xml::Element &action) {
            if (n > count)
                return;
            const std::int32_t slot = m_actionBase + n;
            // Done before the name is tested: a child that is no Action still takes up its place,
            // and the actions after it keep their numbers.
            d.InitAction(slot);
            if (action.nameIs(QLatin1String("Action")))
                d.ReadAction(slot, action, [&d](const xml::Element &text) {
                    return ToolTexts::DataValueMaybeUnicode(text, d.fOldVersion);
                });
        });
    }

    // Every appended slot holds a table record, as the offsetting and the writer need: a
    // place in the list that is no table becomes a free slot (no title), so the tables
    // after it keep their numbers.
    void readTables(const xml::Element &list)
    {
        HelpDocument &d = m_doc;
        noteList(LeftOut::Kind::Tables, list, "Table", HelpDocument::MaxTables, false);
        const std::int32_t count = listCount(list);
        if (!fits(m_tableBase, count, HelpDocument::MaxTables, IncludeResult::Overflow::Tables))
            return;
        d.fTableCount = m_tableBase + count;
        eachChild(list, [&](std::int32_t n, const xml::Element &table) {
            if (n > count)
                return;
            const std::int32_t slot = m_tableBase + n;
            d.fTable[slot] = std::make_unique<TableRec>();
            d.fTable[slot]->Init(slot, 0, 0, d.fOldVersion);
            if (table.nameIs(QLatin1String("Table"))) {
                d.fTable[slot]->Read(table);
            } else {
                d.fTable[slot]->fTitle.clear();
                ++m_result.tablesWithoutRecords;
            }
        });
    }

    HelpDocument &m_doc;
    const std::int32_t m_imageBase;
    const std::int32_t m_actionBase;
    const std::int32_t m_tableBase;
    const std::int32_t m_topicBase;
    std::set<QString> m_linkWords;
    // Starts false so that a TopicTitle ahead of the first MatchingWord is dropped. Otherwise it
    // would overwrite the title of the main document's last link.
    bool m_newLink = false;
    IncludeResult m_result;
};

} // namespace

// After an overflow or an item beyond the ranges, the model may already hold part of the included
// file, with unshifted references. The caller has to give that model up, as MergeFiles does by
// returning before it writes.
IncludeResult ReadIncludeFile(HelpDocument &doc, const QString &path, std::int32_t chosenRow)
{
    return IncludeReader(doc).read(path, chosenRow);
}
