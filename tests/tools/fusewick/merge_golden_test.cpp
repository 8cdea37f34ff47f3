// Whole merges of small documents with topics, links, pictures with hot spots, tables and
// actions, compared with the expected output files and read back the way the viewer reads
// them, every reference resolving.
#include "fusewick_fixture.h"
#include "reference_check.h"

namespace {

struct GoldenCase
{
    // Becomes the test's name through the generator of the suite, so it has to be unique there and
    // made of letters, digits or underscores.
    const char *name;
    const char *included;  // under tests/data/fusewick
    // Counted from 0 among the main document's topics: row 1 places the included block after the
    // second topic, and -1 places it before the first.
    int row;               // the chosen pop-up row; -1: none
    const char *golden;    // under tests/data/fusewick
    QStringList titles;    // the merged topics in order
    QString message;       // the one box shown, if any
};

// GoogleTest finds this overload by the type of its argument and prints the case's name when a
// case fails; without it the struct would be shown as raw bytes.
void PrintTo(const GoldenCase &c, std::ostream *os) { *os << c.name; }

// The included documents of these cases all contribute this block in this order, so a case differs
// in where the block lands and not in what it holds.
const QStringList kIncludedTitles{"Plugin Overview", "Plugin Install", "Plugin FAQ"};

QStringList titlesWith(const QStringList &before, const QStringList &after)
{
    return before + kIncludedTitles + after;
}

// Takes the parameter through WithParamInterface because FusewickTest already supplies the test
// base class; TestWithParam would bring in a second one.
class GoldenMerge : public FusewickTest, public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(GoldenMerge, WritesTheExpectedDocumentWithEveryReferenceResolving)
{
    const GoldenCase &c = GetParam();
    // Each case uses the same main document and the same paths on the volume; the included file,
    // the row, the golden file, the titles and the box vary.
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QString::fromLatin1(c.included), QStringLiteral("Disk/Included.vtrn"));
    pickMain(QStringLiteral("Disk/Main.vtrn"));
    // The row has to be set before merge(), which is handed three paths and no position.
    window().TopicPopup.setListIndex(c.row);
    merge(QStringLiteral("Disk:Main.vtrn"), QStringLiteral("Disk:Included.vtrn"), QStringLiteral("Disk:Merged.vtrn"));

    // Compares the whole list of boxes, so an unexpected extra box fails the case as surely as a
    // missing one. An empty message stands for no box at all.
    EXPECT_EQ(m_messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(m_ends, QList<int>{0});
    // The written text is checked first and the reading back second: the first catches a change in
    // the output, the second shows that the output still makes sense as a document.
    expectGolden(m_volume.contentOf(QStringLiteral("Disk/Merged.vtrn")), QStringLiteral("fusewick/") + c.golden);

    const auto merged = readAsViewer(QStringLiteral("Disk:Merged.vtrn"));
    // Asserts instead of expecting, since the checks below would say nothing useful about a
    // document that failed to load.
    ASSERT_FALSE(merged->readFailed());
    EXPECT_EQ(topicTitles(*merged), c.titles);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // description of the references that point nowhere.
    EXPECT_EQ(unresolvedReferences(*merged), QStringList());
    // The main document's settings stand, whatever the included one says.
    EXPECT_FALSE(merged->fHideIndex);
    EXPECT_EQ(merged->fWindowHeight, 500);
    EXPECT_EQ(merged->fCustomTitles, "Contents$|~Index$|~Search");
    // One condition in total, found at index 1 because the list counts from 1. A condition added
    // from the included document would raise the count.
    EXPECT_EQ(merged->fConditionalCount, 1);
    EXPECT_EQ(merged->fConditionalName[1], "Mac");
}

// Split at the chosen row to build the expected order. For row 1, mid(0, 2) gives Welcome and
// Installing, the three plugin topics follow, and mid(2) gives Setup Details and Support.
const QStringList kMainTitles{"Welcome", "Installing", "Setup Details", "Support"};

// The first two cases share one golden file, which holds the merge to the same output whichever
// version the included document was written in. The rows -1 and 3 are the two ends, where the main
// titles stay in one piece before or after the block. In the repaired case the box separates its
// lines with a carriage return, and its titles are still complete: the repairs drop pictures and
// cut counts, not topics.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenMerge,
    ::testing::Values(
        GoldenCase{"AfterTheSecondTopic", "included_v2.vtrn", 1, "merged_after_installing.vtrn",
                   titlesWith(kMainTitles.mid(0, 2), kMainTitles.mid(2)), {}},
        // Hex texts decoded by the version they were written in: the same merge.
        GoldenCase{"IncludedOfVersion4", "included_v4.vtrn", 1, "merged_after_installing.vtrn",
                   titlesWith(kMainTitles.mid(0, 2), kMainTitles.mid(2)), {}},
        GoldenCase{"NoRowChosen", "included_v2.vtrn", -1, "merged_first.vtrn", titlesWith({}, kMainTitles), {}},
        GoldenCase{"LastRow", "included_v2.vtrn", 3, "merged_at_end.vtrn", titlesWith(kMainTitles, {}), {}},
        GoldenCase{"RepairedIncluded", "included_damaged.vtrn", 1, "merged_repaired.vtrn",
                   titlesWith(kMainTitles.mid(0, 2), kMainTitles.mid(2)),
                   "Included Help File Repaired\r\r"
                   "Pictures numbered 0 or below or above 500, left out: 2\r"
                   "Counts larger than their lists, cut to the list: 1\r"
                   "Table places without a table, kept empty: 1"}),
    [](const auto &info) { return std::string(info.param.name); });

// Conditions stored as hex are written back as stored, letter case and all, the main
// document's and the included one's; a version 2 document's plain topic condition is
// encoded as the viewer reads it.
struct ConditionCase
{
    const char *name;
    const char *included;
    // The hex digits expected in the output, compared with letter case, so 6e and 6E are different
    // results.
    const char *writtenIncludedCondition;
};

void PrintTo(const ConditionCase &c, std::ostream *os) { *os << c.name; }

class ConditionsThroughTheMerge : public FusewickTest, public ::testing::WithParamInterface<ConditionCase>
{
};

TEST_P(ConditionsThroughTheMerge, AreWrittenAsTheVersionStoresThem)
{
    // The main document is of version 4, so its title and conditions are hex already. Its
    // condition contains the letter digit d in lower case, which would reveal a decode followed by
    // an upper-case encode.
    m_volume.put(QStringLiteral("Disk/Main.vtrn"),
                 "<Veltorine><General><Version>4</Version><Conditionals Count=\"1\">"
                 "<Condition Title=\"4d0061006300\" State=\"true\"/></Conditionals></General>"
                 "<Topics Count=\"1\"><Topic><Title>54003100</Title><Condition>4d0061006300</Condition></Topic>"
                 "</Topics></Veltorine>");
    m_volume.put(QStringLiteral("Disk/Included.vtrn"), GetParam().included);
    pickMain(QStringLiteral("Disk/Main.vtrn"));
    merge(QStringLiteral("Disk:Main.vtrn"), QStringLiteral("Disk:Included.vtrn"), QStringLiteral("Disk:Merged.vtrn"));
    EXPECT_EQ(m_messages, QStringList());

    const QByteArray written = m_volume.contentOf(QStringLiteral("Disk/Merged.vtrn"));
    // The stored text is printed on failure, because a failed contains() alone would not show what
    // was written instead.
    EXPECT_TRUE(written.contains("<Condition Title=\"4d0061006300\" State=\"true\"/>")) << written.constData();
    EXPECT_TRUE(written.contains("<Condition>4d0061006300</Condition>")) << written.constData();
    // The main document's condition is in the output as well, so this search has to use the
    // included document's own digits to prove anything about its topic.
    EXPECT_TRUE(written.contains(QByteArray("<Condition>") + GetParam().writtenIncludedCondition + "</Condition>"))
        << written.constData();
    // Reading back shows that titles from both documents end up in one encoding: 54003100 reads as
    // T1, and the included title reads as T2 whether it was stored as hex or plain.
    const auto merged = readAsViewer(QStringLiteral("Disk:Merged.vtrn"));
    EXPECT_EQ(topicTitles(*merged), (QStringList{"T1", "T2"}));
}

// The version 4 case expects its lower-case digits back untouched. In the version 2 case there are
// no stored digits to keep, so the plain text Win is encoded afresh, four digits a character with
// the low byte first, and its letter digit comes out in upper case: 570069006E00.
INSTANTIATE_TEST_SUITE_P(
    Versions, ConditionsThroughTheMerge,
    ::testing::Values(ConditionCase{"IncludedOfVersion4",
                                    "<Veltorine><General><Version>4</Version></General><Topics Count=\"1\"><Topic>"
                                    "<Title>54003200</Title><Condition>570069006e00</Condition></Topic></Topics>"
                                    "</Veltorine>",
                                    "570069006e00"},
                      ConditionCase{"IncludedOfVersion2",
                                    "<Veltorine><General><Version>2</Version></General><Topics Count=\"1\"><Topic>"
                                    "<Title>T2</Title><Condition>Win</Condition></Topic></Topics></Veltorine>",
                                    "570069006E00"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
