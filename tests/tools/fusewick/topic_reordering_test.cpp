/*
 * Tests the placing of an included block of topics that was first appended behind the main
 * document's own. A document is built from a list of titles, ReorderTopics turns it in place, and
 * the titles are read back in slot order. Titles alone prove the order; a separate test fills the
 * other fields to prove that they travel along, and the last one uses a document without a free
 * slot.
 */
#include "document/help_document.h"
#include "tools/fusewick/topic_reordering.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A document whose topics are titled in slot order; the first `mainTopics` are the main
// document's, the rest were appended.
std::unique_ptr<HelpDocument> documentOf(const QStringList &titles)
{
    // Slots count from 1 and the list from 0, hence t - 1. Fields other than the title keep what a
    // new document gives them.
    auto doc = std::make_unique<HelpDocument>();
    doc->fTopicCount = std::int32_t(titles.size());
    for (std::int32_t t = 1; t <= doc->fTopicCount; ++t)
        doc->fTopicTitle[t] = titles[t - 1];
    return doc;
}

QStringList titlesOf(const HelpDocument &doc)
{
    QStringList titles;
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t)
        titles << doc.fTopicTitle[t];
    return titles;
}

struct ReorderCase
{
    const char *name;
    QStringList main;
    QStringList included;
    // Counted from 0 in the main topics: row r puts the block behind r + 1 of them, so -1 puts it
    // in front.
    int row;
    QStringList expected;
};

void PrintTo(const ReorderCase &c, std::ostream *os) { *os << c.name; }

class Reordering : public ::testing::TestWithParam<ReorderCase>
{
};

TEST_P(Reordering, PlacesTheIncludedBlockAfterTheChosenTopic)
{
    const ReorderCase &c = GetParam();
    // The main topics have to come first, because ReorderTopics is given just their count and
    // takes the remaining topics as the block.
    auto doc = documentOf(c.main + c.included);
    ReorderTopics(*doc, std::int32_t(c.main.size()), c.row);
    EXPECT_EQ(titlesOf(*doc), c.expected);
    EXPECT_TRUE(doc->fTopicTitle[doc->fTopicCount + 1].isEmpty()) << "no slot past the merged topics is used";
}

const QStringList kMainABCD{"A", "B", "C", "D"};
const QStringList kBlockXY{"X", "Y"};

// With four main topics, row 2 leaves A, B and C in place and D moves behind the block, even when
// the block is longer than that tail. Row 6 lies past the main topics and acts like the last row,
// 3. An empty block or an empty main document leaves the order as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reordering,
    ::testing::Values(ReorderCase{"AfterTheSecond", kMainABCD, kBlockXY, 1, {"A", "B", "X", "Y", "C", "D"}},
                      ReorderCase{"AfterTheFirst", kMainABCD, kBlockXY, 0, {"A", "X", "Y", "B", "C", "D"}},
                      ReorderCase{"AfterTheLast", kMainABCD, kBlockXY, 3, {"A", "B", "C", "D", "X", "Y"}},
                      ReorderCase{"NoRowChosen", kMainABCD, kBlockXY, -1, {"X", "Y", "A", "B", "C", "D"}},
                      ReorderCase{"NothingIncluded", kMainABCD, {}, 1, kMainABCD},
                      ReorderCase{"RowPastTheMainTopics", kMainABCD, kBlockXY, 6, {"A", "B", "C", "D", "X", "Y"}},
                      ReorderCase{"EmptyMainDocument", {}, kBlockXY, -1, kBlockXY},
                      ReorderCase{"LongerBlockThanTail", kMainABCD, {"V", "W", "X", "Y", "Z"}, 2,
                                  {"A", "B", "C", "V", "W", "X", "Y", "Z", "D"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each topic moves whole: every field it has, every link and keyword cell.
TEST(Reordering, TopicsMoveWhole)
{
    // One topic on each side makes the move a plain exchange of slots 1 and 2, so whatever was set
    // in one slot must be found in the other.
    auto doc = documentOf({"Main", "Included"});
    HelpDocument &d = *doc;
    d.fTopicID[2] = QStringLiteral("inc");
    d.fTopicLevel[2] = 3;
    d.fTopicBody[2] = QStringLiteral("Body %T[1]");
    d.fTopicCondition[2] = QStringLiteral("Mac");
    // The two flags are false here and true for the main topic, so a flag left behind shows up in
    // both slots.
    d.fTopicState[2] = false;
    d.fTopicExpanded[2] = false;
    d.fTopicLinksMatchingWord[2][1] = QStringLiteral("word");
    d.fTopicLinksTopicTitle[2][1] = QStringLiteral("Main");
    d.fTopicLinksIsUsed[2][1] = true;
    // Cell 50 is set for this topic and cell 1 for the other, which catches a copy that stops
    // early in the row of cells.
    d.fTopicKeywords[2][50] = QStringLiteral("last cell");
    d.fTopicID[1] = QStringLiteral("main");
    d.fTopicLevel[1] = 1;
    d.fTopicState[1] = true;
    d.fTopicExpanded[1] = true;
    d.fTopicKeywords[1][1] = QStringLiteral("first");

    // One main topic and no chosen row: the included topic goes to the front.
    ReorderTopics(d, 1, -1);

    EXPECT_EQ(titlesOf(d), QStringList({"Included", "Main"}));
    EXPECT_EQ(d.fTopicID[1], "inc");
    EXPECT_EQ(d.fTopicLevel[1], 3);
    // The table number in the body is unchanged, since reordering moves topics and leaves the
    // references in them alone.
    EXPECT_EQ(d.fTopicBody[1], QStringLiteral("Body %T[1]"));
    EXPECT_EQ(d.fTopicCondition[1], "Mac");
    EXPECT_FALSE(d.fTopicState[1]);
    EXPECT_FALSE(d.fTopicExpanded[1]);
    EXPECT_EQ(d.fTopicLinksMatchingWord[1][1], "word");
    EXPECT_EQ(d.fTopicLinksTopicTitle[1][1], "Main");
    EXPECT_TRUE(d.fTopicLinksIsUsed[1][1]);
    EXPECT_EQ(d.fTopicKeywords[1][50], "last cell");
    // Empty cells have to move too. Slot 1 had a keyword in this cell before the move, and copying
    // filled cells alone would leave it under the wrong topic.
    EXPECT_TRUE(d.fTopicKeywords[1][1].isEmpty());
    EXPECT_EQ(d.fTopicID[2], "main");
    EXPECT_EQ(d.fTopicLevel[2], 1);
    EXPECT_TRUE(d.fTopicState[2]);
    EXPECT_TRUE(d.fTopicExpanded[2]);
    EXPECT_EQ(d.fTopicKeywords[2][1], "first");
    EXPECT_TRUE(d.fTopicKeywords[2][50].isEmpty());
    // The link word went along to slot 1; if it were still here, the main topic would have gained
    // a link.
    EXPECT_TRUE(d.fTopicLinksMatchingWord[2][1].isEmpty());
}

// The block turns in place, so a merge that fills every topic slot is placed too.
TEST(Reordering, AFullModelIsPlaced)
{
    QStringList main;
    QStringList included;
    for (int k = 1; k <= 1500; ++k)
        main << QStringLiteral("M%1").arg(k);
    // Together with the 1500 main topics this reaches MaxTopics exactly, so no slot is free for
    // use as a buffer.
    for (int k = 1; k <= HelpDocument::MaxTopics - 1500; ++k)
        included << QStringLiteral("I%1").arg(k);
    auto doc = documentOf(main + included);
    // Row 0 keeps M1 in place and sends M2 to M1500 behind the block, which moves every topic but
    // the first.
    ReorderTopics(*doc, 1500, 0);
    EXPECT_EQ(titlesOf(*doc), main.mid(0, 1) + included + main.mid(1));
}

} // namespace
