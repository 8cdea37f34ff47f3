// The included document appended to a main one held in the model.
#include "document/help_document.h"
#include "document/tool_texts.h"
#include "foundation/hex_unicode.h"
#include "tests/support/temp_volume.h"
#include "tools/fusewick/include_reader.h"
#include "xml/fast_tree.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The path in the colon form that the reader is given. The include helper stores the bytes under
// the same name with a slash, which is the form the test volume takes.
const QString kIncludedFile = QStringLiteral("Disk:Included.vtrn");

// A help document of the version, with `general` inside its General element and `lists`
// after it.
QByteArray document(int version, const QString &general, const QString &lists = QString())
{
    // Both parts are inserted as they are, without escaping, so callers pass finished markup. The
    // conversion to Latin-1 loses characters outside that set; tests needing encoded text pass it
    // as hex digits.
    return (QStringLiteral("<Veltorine><General><Version>%1</Version>").arg(version) + general +
            QStringLiteral("</General>") + lists + QStringLiteral("</Veltorine>"))
        .toLatin1();
}

// A count of -1 means the true length of the list; another value lets a test state a wrong one. An
// entry that starts with "<" goes in unwrapped, so a comment or a foreign element can take a
// topic's place.
QString topics(const QStringList &titles, int count = -1)
{
    QString xml = QStringLiteral("<Topics Count=\"%1\">").arg(count < 0 ? titles.size() : count);
    for (const QString &title : titles)
        xml += title.startsWith(u'<') ? title : QStringLiteral("<Topic><Title>%1</Title></Topic>").arg(title);
    return xml + QStringLiteral("</Topics>");
}

class IncludeReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { m_doc = std::make_unique<HelpDocument>(); }

    // The row is an index from 0 among the main topics, while slots in the model count from 1:
    // with one main topic, row 0 puts the included ones after it. The default -1 is for tests
    // where no topic gets placed behind an existing one.
    IncludeResult include(const QByteArray &bytes, int row = -1)
    {
        m_volume.put(QStringLiteral("Disk/Included.vtrn"), bytes);
        return ReadIncludeFile(*m_doc, kIncludedFile, row);
    }
    // Fills just the count and the titles; keywords, bodies and slots past the count keep what
    // they had, which the test of stale slots makes use of.
    void mainTopics(const QStringList &titles)
    {
        m_doc->fTopicCount = std::int32_t(titles.size());
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t)
            m_doc->fTopicTitle[t] = titles[t - 1];
    }
    // The pictures get a non-empty pixel string so that an included one stored over them would be
    // noticed.
    void mainImages(std::int32_t count)
    {
        m_doc->fImageCount = count;
        for (std::int32_t k = 1; k <= count; ++k)
            m_doc->fImagePixelString[k] = QStringLiteral("000000");
    }
    // Reads as many slots as the count says, so comparing the list checks the count, the order and
    // the titles at once.
    QStringList titles() const
    {
        QStringList list;
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t)
            list << m_doc->fTopicTitle[t];
        return list;
    }

    TempVolume m_volume;
    std::unique_ptr<HelpDocument> m_doc;
};

TEST_F(IncludeReaderTest, PicturesTakeNumbersAfterTheMainOnes)
{
    mainImages(10);
    const IncludeResult result = include(document(4, QStringLiteral(
        "<Images Count=\"9\"><Image ID=\"1\" X=\"2\" Y=\"1\" Background=\"true\">FF0000FF0000</Image>"
        "<Image ID=\"7\" X=\"1\" Y=\"1\">00FF00</Image></Images>")));
    EXPECT_TRUE(result.merged());
    EXPECT_FALSE(result.repaired());
    // A picture's new number is its ID plus the main count: 10 + 1 = 11 and 10 + 7 = 17. The total
    // follows the highest number used, neither the two pictures present nor the Count of 9.
    EXPECT_EQ(m_doc->fImageCount, 17);
    EXPECT_EQ(m_doc->fImagePixelString[11], QStringLiteral("FF0000FF0000"));
    EXPECT_EQ(m_doc->fImageX[11], 2);
    // "Background" is stored in the loading flag; the second picture lacks the attribute and gets
    // false.
    EXPECT_TRUE(m_doc->fImageLoading[11]);
    EXPECT_EQ(m_doc->fImagePixelString[17], QStringLiteral("00FF00"));
    EXPECT_FALSE(m_doc->fImageLoading[17]);
    // IDs 2 to 6 are not in the file. Their slots stay empty within the count, so references to
    // picture 7 need just the same shift of 10.
    for (std::int32_t k = 12; k <= 16; ++k)
        EXPECT_TRUE(m_doc->fImagePixelString[k].isEmpty()) << k;
    EXPECT_EQ(m_doc->fImagePixelString[10], QStringLiteral("000000"));
}

// Numbers the included document's own reader would not take could only land on the main
// document's pictures: they are left out and counted.
TEST_F(IncludeReaderTest, PicturesNumberedOutsideTheSlotsAreLeftOut)
{
    mainImages(3);
    const IncludeResult result = include(document(4, QStringLiteral(
        "<Images><Image ID=\"0\">111111</Image><Image ID=\"-2\">222222</Image><Image>333333</Image>"
        "<Image ID=\"501\">444444</Image><Image ID=\"2\">555555</Image></Images>")));
    EXPECT_TRUE(result.merged());
    // Counted are the IDs 0, -2 and 501 and the picture without an ID. Shifted by 3, the ID 0
    // would have replaced main picture 3 and -2 main picture 1.
    EXPECT_EQ(result.picturesOutOfRange, 4);
    // The remaining ID 2 becomes 3 + 2 = 5, and the pictures left out do not raise the count.
    EXPECT_EQ(m_doc->fImageCount, 5);
    for (std::int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(m_doc->fImagePixelString[k], QStringLiteral("000000")) << k;
    EXPECT_EQ(m_doc->fImagePixelString[5], QStringLiteral("555555"));
}

TEST_F(IncludeReaderTest, GlobalLinksAreTakenOnlyForNewWords)
{
    m_doc->fGlobalLinkCount = 1;
    m_doc->fGlobalLinksMatchingWord[1] = QStringLiteral("help");
    m_doc->fGlobalLinksTopicTitle[1] = QStringLiteral("Main Help");
    // Both texts are hex because the document below is version 3, from which link texts are
    // decoded.
    const auto link = [](const char *word, const char *title) {
        return QStringLiteral("<TopicLink><MatchingWord>%1</MatchingWord><TopicTitle>%2</TopicTitle></TopicLink>")
            .arg(ViewConst::UnicodeToHex(QString::fromLatin1(word)), ViewConst::UnicodeToHex(QString::fromLatin1(title)));
    };
    include(document(3, QStringLiteral("<GlobalTopicLinks Count=\"1\">") + link("help", "Other") + link("Help", "Cased") +
                            link("tools", "First") + link("tools", "Second") + QStringLiteral("</GlobalTopicLinks>")));
    // Words are compared with case, so "Help" is new beside "help". The second "tools" is dropped
    // because the first has already been added. Three links remain, although the Count attribute
    // says 1: the links are not limited by it.
    ASSERT_EQ(m_doc->fGlobalLinkCount, 3);
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[1], "Main Help");
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[2], "Help");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[2], "Cased");
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[3], "tools");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[3], "First");
}

// Texts are decoded by the included document's own version: topic and link texts from 3,
// action and table texts from 4.
class IncludedVersion : public IncludeReaderTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(IncludedVersion, TextsAreDecodedByItsVersion)
{
    const int version = GetParam();
    // Encodes a text only when the version under test is at least the one from which such texts
    // are decoded. The plain word is then the expected result for all versions.
    const auto from = [version](int first, const char *text) {
        const QString plain = QString::fromLatin1(text);
        return version >= first ? ViewConst::UnicodeToHex(plain) : plain;
    };
    const QString general =
        QStringLiteral("<GlobalTopicLinks><TopicLink><MatchingWord>%1</MatchingWord><TopicTitle>%2</TopicTitle>"
                       "</TopicLink></GlobalTopicLinks>")
            .arg(from(3, "word"), from(3, "Linked"));
    const QString lists =
        QStringLiteral("<Topics Count=\"1\"><Topic><Title>%1</Title><ID>t</ID><Body>%2</Body></Topic></Topics>"
                       "<Actions Count=\"1\"><Action><Title>%3</Title><MacOSXEdit1>%4</MacOSXEdit1></Action></Actions>"
                       "<Tables Count=\"1\"><Table><Title>%5</Title></Table></Tables>")
            .arg(from(3, "Title"), from(3, "Body"), from(4, "Run"), from(4, "Edit"), from(4, "Grid"));
    include(document(version, general, lists));
    // The model takes over the included document's version, and the texts appended to it were
    // decoded by that same number.
    EXPECT_EQ(m_doc->fOldVersion, version);
    EXPECT_EQ(m_doc->fGlobalLinksMatchingWord[1], "word");
    EXPECT_EQ(m_doc->fGlobalLinksTopicTitle[1], "Linked");
    EXPECT_EQ(m_doc->fTopicTitle[1], "Title");
    EXPECT_EQ(m_doc->fTopicBody[1], QStringLiteral("Body"));
    EXPECT_EQ(m_doc->fActionTitle[1], "Run");
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[1], "Edit");
    // Table slots hold pointers that may be null, so the test has to stop here before it looks at
    // the title.
    ASSERT_TRUE(m_doc->fTable[1]);
    EXPECT_EQ(m_doc->fTable[1]->fTitle, "Grid");
}

// One version on each side of the two limits and one between: 2 decodes nothing, 3 decodes topics
// and links but not actions and tables, 4 decodes all of them.
INSTANTIATE_TEST_SUITE_P(Versions, IncludedVersion, ::testing::Values(2, 3, 4),
                         [](const auto &info) { return "Version" + std::to_string(info.param); });

// The version rule of an action's texts: decoded above version 3, as stored below.
TEST(DataValueMaybeUnicode, DecodesAboveVersion3)
{
    // Children count from 1 below a root that stands for the document, so root child 1 is A, and T
    // and E are its children 1 and 2.
    xml::Tree tree;
    ASSERT_EQ(tree.parse(QByteArray("<A><T>4100</T><E/></A>")), xml::ParseEnd::Complete);
    const xml::Element text = tree.root().childAt(1).childAt(1);
    const xml::Element empty = tree.root().childAt(1).childAt(2);
    EXPECT_EQ(ToolTexts::DataValueMaybeUnicode(text, 4), "A");
    EXPECT_EQ(ToolTexts::DataValueMaybeUnicode(text, 5), "A");
    EXPECT_EQ(ToolTexts::DataValueMaybeUnicode(text, 3), "4100");
    EXPECT_EQ(ToolTexts::DataValueMaybeUnicode(text, 0), "4100");
    // An empty element gives an empty string even where decoding applies.
    EXPECT_EQ(ToolTexts::DataValueMaybeUnicode(empty, 4), "");
}

// Items take their slot from their place in the list; a Count past the list is cut to it,
// and a place that holds no item gives an empty one, never what the slot held before.
TEST_F(IncludeReaderTest, ListsAreCutToTheirChildrenAndEmptyPlacesStayEmpty)
{
    mainTopics({"Main"});
    // Slot 2 lies behind the main count of 1 and so looks unused, yet it still holds data. The
    // first appended topic goes exactly there, and its place in the list holds no topic.
    m_doc->fTopicTitle[2] = QStringLiteral("Left behind past the main count");
    m_doc->fTopicKeywords[2][3] = QStringLiteral("stale");
    m_doc->fActionTitle[2] = QStringLiteral("Stale action");
    const IncludeResult result = include(document(
        2, QString(),
        topics({"<!-- gone -->", "One"}, 6) +
            QStringLiteral("<Actions Count=\"3\"><Junk/><Action><Title>Go</Title></Action><Action/></Actions>"
                           "<Tables Count=\"2\"><Table><Title>T</Title></Table><Junk/><Table/></Tables>")),
        0);
    EXPECT_TRUE(result.merged());
    // Topics claims 6 with two children, the comment and "One", and is cut to 2. Actions states
    // its three children correctly, and Tables states fewer than it has, so neither is counted as
    // too high.
    EXPECT_EQ(result.countsAboveChildren, 1);
    EXPECT_EQ(result.tablesWithoutRecords, 1);
    // The comment takes place 1 of the list and so slot 2, with an empty title instead of the
    // leftover one; "One" follows in slot 3.
    EXPECT_EQ(titles(), QStringList({"Main", "", "One"}));
    EXPECT_TRUE(m_doc->fTopicKeywords[2][3].isEmpty());
    EXPECT_EQ(m_doc->fActionCount, 3);
    // The main document has no actions, so places and slots agree: "Junk" leaves slot 1 empty, and
    // "Go" in place 2 replaces the stale title.
    EXPECT_TRUE(m_doc->fActionTitle[1].isEmpty());
    EXPECT_EQ(m_doc->fActionTitle[2], "Go");
    // Place 2 holds "Junk", which gives an empty table record and the one repair counted above.
    // The last "Table" is in place 3, past the Count, and is not read.
    EXPECT_EQ(m_doc->fTableCount, 2);
    ASSERT_TRUE(m_doc->fTable[2]);
    EXPECT_TRUE(m_doc->fTable[2]->fTitle.isEmpty());
    // Two lines, matching the cut count and the table without a record checked above.
    EXPECT_EQ(QStringList(result.repairLines()).size(), 2);
}

TEST_F(IncludeReaderTest, ACountBelowItsListLeavesTheRestOut)
{
    mainTopics({"Main"});
    include(document(2, QString(), topics({"One", "Two", "Three"}, 2)), 0);
    EXPECT_EQ(titles(), QStringList({"Main", "One", "Two"}));
    // "Three" would have gone to slot 4; it must not be left there behind the count of 3.
    EXPECT_TRUE(m_doc->fTopicTitle[4].isEmpty());
}

TEST_F(IncludeReaderTest, OnlyTheMergedDocumentsPartsAreTaken)
{
    mainTopics({"Main"});
    m_doc->fConditionalCount = 1;
    m_doc->fConditionalName[1] = QStringLiteral("Mac");
    m_doc->fWindowHeight = 500;
    // Conditions, window settings and custom tags belong to the main document. The included values
    // differ from the main ones, so any that got through would show.
    include(document(4, QStringLiteral("<Conditionals Count=\"1\"><Condition Title=\"5700\" State=\"true\"/></Conditionals>"
                                       "<HideIndex>true</HideIndex><WindowHeight>300</WindowHeight>"),
                     QStringLiteral("<CustomTags Count=\"10\"><CustomTag><TagName>X</TagName></CustomTag></CustomTags>"
                                    "<IncludeBack>false</IncludeBack>")));
    EXPECT_EQ(m_doc->fConditionalCount, 1);
    EXPECT_EQ(m_doc->fConditionalName[1], "Mac");
    EXPECT_FALSE(m_doc->fHideIndex);
    EXPECT_EQ(m_doc->fWindowHeight, 500);
    EXPECT_TRUE(m_doc->fCustomTagTagName[0].isEmpty());
    EXPECT_EQ(titles(), QStringList({"Main"}));
}

struct UnreadableCase
{
    const char *name;
    QByteArray bytes;
};

// GoogleTest finds this by argument lookup and uses it in failure messages; otherwise it would
// choose its own form for the structure.
void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class UnreadableIncluded : public IncludeReaderTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableIncluded, AppendsNothing)
{
    mainTopics({"Main"});
    const IncludeResult result = include(GetParam().bytes, 0);
    EXPECT_TRUE(result.unreadable);
    EXPECT_FALSE(result.merged());
    EXPECT_EQ(titles(), QStringList({"Main"}));
}

// "OtherDocument" is well formed but has another root element. "CutOff" contains a finished title
// before it breaks off, which shows that a document is judged as a whole and not appended up to
// the break.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableIncluded,
    ::testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"PlainText", "Just some words."},
                      UnreadableCase{"OtherDocument", "<Preferences><Topics Count=\"1\"><Topic/></Topics></Preferences>"},
                      UnreadableCase{"CutOff", "<Veltorine><Topics Count=\"1\"><Topic><Title>One</Title>"}),
    [](const auto &info) { return std::string(info.param.name); });

// A kind that would not fit is refused before anything of it is stored.
struct OverflowCase
{
    const char *name;
    std::int32_t mainCount;
    QString general;
    QString lists;
    IncludeResult::Overflow overflow;
};

void PrintTo(const OverflowCase &c, std::ostream *os) { *os << c.name; }

class Overflowing : public IncludeReaderTest, public ::testing::WithParamInterface<OverflowCase>
{
};

QString repeated(const char *element, int times)
{
    QString xml;
    for (int k = 0; k < times; ++k)
        xml += QString::fromLatin1(element);
    return xml;
}

TEST_P(Overflowing, IsRefused)
{
    const OverflowCase &c = GetParam();
    HelpDocument &d = *m_doc;
    // The same count for all five kinds is harmless, as an included document in these cases brings
    // items of one kind only, and just that kind can exceed its limit.
    d.fTopicCount = d.fImageCount = d.fActionCount = d.fTableCount = d.fGlobalLinkCount = c.mainCount;
    const IncludeResult result = include(document(4, c.general, c.lists));
    EXPECT_FALSE(result.merged());
    EXPECT_EQ(result.overflow, c.overflow);
    EXPECT_FALSE(result.overflowTitle().isEmpty());
    // The counts must stand as before, since a refusal that came after part of the list was stored
    // would leave the main document half merged.
    EXPECT_EQ(d.fTopicCount, c.mainCount);
    EXPECT_EQ(d.fActionCount, c.mainCount);
    EXPECT_EQ(d.fTableCount, c.mainCount);
}

// Main count plus included items passes the limit: 2000 + 501 topics, 999 + 2 actions, 1000 + 1
// tables, 2500 + 1 links. For pictures the number matters and not the quantity: the single picture
// with ID 2 would become 499 + 2 = 501.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overflowing,
    ::testing::Values(
        OverflowCase{"Topics", 2000, {}, topics(QStringList(501, QStringLiteral("T"))), IncludeResult::Overflow::Topics},
        OverflowCase{"Pictures", 499, QStringLiteral("<Images><Image ID=\"2\">00</Image></Images>"), {},
                     IncludeResult::Overflow::Pictures},
        OverflowCase{"Actions", 999, {}, QStringLiteral("<Actions Count=\"2\">") + repeated("<Action/>", 2) + QStringLiteral("</Actions>"),
                     IncludeResult::Overflow::Actions},
        OverflowCase{"Tables", 1000, {}, QStringLiteral("<Tables Count=\"1\"><Table/></Tables>"),
                     IncludeResult::Overflow::Tables},
        OverflowCase{"GlobalLinks", 2500,
                     QStringLiteral("<GlobalTopicLinks><TopicLink><MatchingWord>6E00</MatchingWord></TopicLink>"
                                    "</GlobalTopicLinks>"),
                     {}, IncludeResult::Overflow::GlobalLinks}),
    [](const auto &info) { return std::string(info.param.name); });

// Every merge whose topics fit in the model is placed, however large the included part.
TEST_F(IncludeReaderTest, TopicsThatFillTheModelArePlaced)
{
    QStringList main;
    QStringList included;
    for (int k = 1; k <= 1500; ++k)
        main << QStringLiteral("M%1").arg(k);
    for (int k = 1; k <= 1000; ++k)
        included << QStringLiteral("I%1").arg(k);
    mainTopics(main);
    // 1500 + 1000 fills the 2500 slots exactly, one topic fewer than the refused case above. Row
    // 1499 is the last main topic, so the included ones follow it; version 2 keeps the titles
    // plain.
    const IncludeResult result = include(document(2, QString(), topics(included)), 1499);
    EXPECT_TRUE(result.merged());
    EXPECT_EQ(titles(), main + included);
}

} // namespace
