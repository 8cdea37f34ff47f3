/*
 * Tests how picture, action and table numbers are shifted when one document's lists are appended
 * to another's. The shift is tried at three levels: the tags in a topic's body, a hot spot list on
 * its own, and the cells of a table. In the first two a string goes in and the rewritten string is
 * compared whole, so an unwanted change to the surrounding text fails as well; the table is
 * changed in place and its cells are read afterwards.
 */
#include "document/help_document.h"
#include "tools/fusewick/reference_offsetting.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct BodyCase
{
    const char *name;
    // Each base is added to the numbers of its own kind. Most cases use 3, 10 and 2, which differ
    // so that a mixed-up base shows in the result.
    std::int32_t imageBase, actionBase, tableBase;
    QString body;
    QString expected;
};

void PrintTo(const BodyCase &c, std::ostream *os) { *os << c.name; }

class BodyOffsetting : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(BodyOffsetting, RewritesTheNumbersOfRealTagsOnly)
{
    const BodyCase &c = GetParam();
    // The bases go in as picture, action, table. They share one type, so swapping them would
    // compile without complaint.
    EXPECT_EQ(OffsetBodyReferences(c.body, c.imageBase, c.actionBase, c.tableBase), c.expected);
}

// A full image tag: caption, picture, style, then style colours, fonts, sizes and flags,
// alignment, five margins and the hot spots.
QString fullImage(int picture, const char *hotspots)
{
    // The first arg() fills in the picture number and the second the hot spots. The percent sign
    // that opens the tag has no digit after it, so arg() leaves it alone.
    return QStringLiteral("%$[Map//%1//1//Black//Default//12//0//0//0//Black//Default//12//0//0//0//Left//10//0//10//0//10//%2]")
        .arg(picture)
        .arg(QLatin1String(hotspots));
}

// A number is read, added to and written back in plain form: 007 with base 10 gives 17, and with
// bases of 0 the text 01 still becomes 1. Text that is no number reads as 0, so %T[x] with base 2
// becomes %T[2]. An action number of 0 in a tag is moved to 10, unlike 0 in a hot spot, which
// stays. A sum past the 32-bit range is held at the top: 2147483647 plus 2 remains 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyOffsetting,
    ::testing::Values(
        // The examples of the tool's own description.
        BodyCase{"ImageTag", 3, 10, 2, "%$[Photo//4//Left]", "%$[Photo//7//Left]"},
        BodyCase{"ActionTag", 3, 10, 2, "%A[Run it//5]", "%A[Run it//15]"},
        BodyCase{"TableTag", 3, 10, 2, "%T[1]", "%T[3]"},
        BodyCase{"LowerCaseLetters", 3, 10, 2, "%a[Run//5] and %t[1]", "%a[Run//15] and %t[3]"},
        BodyCase{"ActionZeroBecomesTheBase", 3, 10, 2, "%A[Run//0]", "%A[Run//10]"},
        BodyCase{"TableTextThatIsNoNumber", 3, 10, 2, "%T[x]", "%T[2]"},
        BodyCase{"LeadingZerosDropped", 3, 10, 2, "%A[Run//007]", "%A[Run//17]"},
        BodyCase{"OtherTagsLeftAlone", 3, 10, 2,
                 "%H[Head] %I[i] %U[u] %B[b] %@[link] %P[p] %G[g] %R[r] %Y[y] %L[list] %1[style] % blank, end %",
                 "%H[Head] %I[i] %U[u] %B[b] %@[link] %P[p] %G[g] %R[r] %Y[y] %L[list] %1[style] % blank, end %"},
        BodyCase{"SeveralTagsInOrder", 3, 10, 2, "%T[1], %$[P//1//x], %A[Go//2] and %T[2]",
                 "%T[3], %$[P//4//x], %A[Go//12] and %T[4]"},
        BodyCase{"AllBasesZero", 0, 0, 0, "%T[01] %A[Go//+3] %$[P//02]", "%T[1] %A[Go//3] %$[P//2]"},
        // Text that only looks like a tag, or a tag cut short, keeps every character.
        BodyCase{"PercentWordsInText", 3, 10, 2, "Set %APPDATA% to 50%tax, %Total and %t", "Set %APPDATA% to 50%tax, %Total and %t"},
        BodyCase{"UnclosedTag", 3, 10, 2, "Run %A[it//5 and %T[1 never closed", "Run %A[it//5 and %T[1 never closed"},
        BodyCase{"TagsWithoutTheirSlashes", 3, 10, 2, "%A[Run] %$[Caption only] %T[1]", "%A[Run] %$[Caption only] %T[3]"},
        BodyCase{"SlashesOfLaterTextNotTaken", 3, 10, 2, "%$[Small//4] then // and 9] and %A[x] //5]",
                 "%$[Small//7] then // and 9] and %A[x] //5]"},
        BodyCase{"FieldsAfterTheActionNumberKept", 3, 10, 2, "%A[Run//5//note]", "%A[Run//15//note]"},
        BodyCase{"TextAroundKept", 3, 10, 2, QStringLiteral("Caf\u00e9 %T[1] \u00fcber\r%A[\u00e9//1]."),
                 QStringLiteral("Caf\u00e9 %T[3] \u00fcber\r%A[\u00e9//11].")},
        BodyCase{"NumbersKeptWithin32Bits", 3, 10, 2, "%T[2147483647]", "%T[2147483647]"},
        // The hot spots of a full image tag run actions, which move with the action base;
        // 0 stays "no action".
        BodyCase{"HotSpotActionsOffset", 3, 10, 2, fullImage(1, "0,0,5,5,2|5,0,9,9,0"), fullImage(4, "0,0,5,5,12|5,0,9,9,0")},
        BodyCase{"ShortImageTagHasNoHotSpots", 3, 10, 2, "%$[P//1//1////f//s//0//0//0//c//f//s//0//0//0//Left//1//1//1//1//1//0,0,5,5,2]",
                 "%$[P//4//1////f//s//0//0//0//c//f//s//0//0//0//Left//1//1//1//1//1//0,0,5,5,2]"}),
    [](const auto &info) { return std::string(info.param.name); });

struct HotspotCase
{
    const char *name;
    QString list;
    QString expected;
};

void PrintTo(const HotspotCase &c, std::ostream *os) { *os << c.name; }

class HotspotOffsetting : public ::testing::TestWithParam<HotspotCase>
{
};

TEST_P(HotspotOffsetting, MovesEveryActionAboveZero)
{
    // The action base is 10 throughout, so a moved number is easy to recognise in the expected
    // list.
    EXPECT_EQ(OffsetHotspotActions(GetParam().list, 10), GetParam().expected);
}

// Records are separated by bars and the fifth field is the action: 5,5,9,9,3 becomes 5,5,9,9,13. A
// fifth field of 0, below 0 or not a number is kept as written, and so is a record with fewer than
// five fields. Extra fields and trailing empty records survive, so the list keeps its number of
// bars.
INSTANTIATE_TEST_SUITE_P(
    Cases, HotspotOffsetting,
    ::testing::Values(HotspotCase{"Empty", "", ""},
                      HotspotCase{"Records", "0,0,5,5,1|5,5,9,9,3", "0,0,5,5,11|5,5,9,9,13"},
                      HotspotCase{"NoActionStays", "0,0,5,5,0|1,1,2,2,-4|1,1,2,2,x", "0,0,5,5,0|1,1,2,2,-4|1,1,2,2,x"},
                      HotspotCase{"ShortRecordStays", "0,0,5|1,1,2,2,2", "0,0,5|1,1,2,2,12"},
                      HotspotCase{"ExtraFieldsAndEmptyRecordsKept", "1,1,2,2,2,extra||", "1,1,2,2,12,extra||"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TableOffsetting, MovesThePicturesAndActionsOfTheCellsInUse)
{
    auto doc = std::make_unique<HelpDocument>();
    // Counts two tables but fills the first place only, which leaves the second empty for the last
    // call.
    doc->fTableCount = 2;
    doc->fTable[1] = std::make_unique<TableRec>();
    TableRec &table = *doc->fTable[1];
    table.Init(1, 1, 1, 4);
    table.fRowCount = 2;
    // Uneven rows, two cells and then one, show that the limit is taken from the row being visited
    // and not from the widest one.
    table.fRowColumnCount[1] = 2;
    table.fRowColumnCount[2] = 1;
    table.fRowColImageID(1, 1) = 0;
    // This cell has an action and no picture, the next one a picture and a negative action, so the
    // two numbers must be judged separately.
    table.fRowColActionID(1, 1) = 4;
    table.fRowColImageID(1, 2) = 2;
    table.fRowColActionID(1, 2) = -1;
    table.fRowColImageID(2, 1) = 1;
    table.fRowColImageID(2, 2) = 3; // past the row's own cell count: not in use

    // Arguments after the document are the table's place, the picture base and the action base.
    // Here action 4 becomes 14, and pictures 2 and 1 become 7 and 6.
    OffsetTableReferences(*doc, 1, 5, 10);
    OffsetTableReferences(*doc, 2, 5, 10); // a slot without a table is left alone

    // Adding the base to an absent picture would turn it into picture 5, a reference that the cell
    // did not have.
    EXPECT_EQ(table.fRowColImageID(1, 1), 0);
    EXPECT_EQ(table.fRowColActionID(1, 1), 14);
    EXPECT_EQ(table.fRowColImageID(1, 2), 7);
    EXPECT_EQ(table.fRowColActionID(1, 2), -1);
    EXPECT_EQ(table.fRowColImageID(2, 1), 6);
    EXPECT_EQ(table.fRowColImageID(2, 2), 3);
}

} // namespace
