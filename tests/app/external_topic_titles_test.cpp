/*
 * Puts small documents on a temporary volume and compares the topic titles read from them. The
 * version decides how a title is read: hex-Unicode in version 3, plain text in version 2, wherever
 * the version stands in the file. A file that is missing or has another root element gives an
 * empty list.
 */
#include "app/external_topic_titles.h"

#include "../support/temp_volume.h"
#include "topic_documents.h"

#include <gtest/gtest.h>

namespace {

class ExternalTopicTitlesTest : public ::testing::Test
{
protected:
    TempVolume m_volume;
};

// The writer stores titles as hex-Unicode; the list must show them as the author wrote them,
// or a "[file]title" target would name no topic of that document.
TEST_F(ExternalTopicTitlesTest, TitlesOfAWrittenDocumentAreDecoded)
{
    writeDocument("Disk:Other.vtrn", {{"Setup", {}, {}, {}}, {QString::fromUtf8("\u00dcber \u03a3\u03cd\u03bd\u03bf\u03c8\u03b7"), {}, {}, {}},
                                      {QString::fromUtf8("Price in \u20ac & \u00a5"), {}, {}, {}}});
    EXPECT_EQ(ExternalTopicTitles("Disk:Other.vtrn"),
              (QStringList{"Setup", QString::fromUtf8("\u00dcber \u03a3\u03cd\u03bd\u03bf\u03c8\u03b7"),
                           QString::fromUtf8("Price in \u20ac & \u00a5")}));
}

TEST_F(ExternalTopicTitlesTest, OlderVersionsKeepTheirTitlesAsStoredAndNamesIgnoreCase)
{
    // Element names differ in case on purpose, and the title inside Note must be left out because
    // it belongs to no topic.
    m_volume.put("Disk/Old.vtrn",
                 "<VELTORINE>\r<general><version>2</version></general>\r"
                 "<topics><topic><title>Plain Title</title></topic><Note><Title>Not a topic</Title></Note>"
                 "<TOPIC><TITLE>Second</TITLE><Body>text</Body></TOPIC></topics></VELTORINE>\r");
    EXPECT_EQ(ExternalTopicTitles("Disk:Old.vtrn"), (QStringList{"Plain Title", "Second"}));
}

// Each character takes two bytes, the low one first: 4100 is U+0041, "A", and 6200 is U+0062, "b".
// The title comes before the version, so it cannot be read rightly until the rest of the file is
// known.
TEST_F(ExternalTopicTitlesTest, VersionThreeTitlesAreHexEvenWhenTheTopicsComeFirst)
{
    // "Ab" as hex-Unicode.
    m_volume.put("Disk/Three.vtrn",
                 "<Veltorine><Topics><Topic><Title>41006200</Title></Topic></Topics>"
                 "<General><Version>3</Version></General></Veltorine>");
    EXPECT_EQ(ExternalTopicTitles("Disk:Three.vtrn"), QStringList{"Ab"});
}

TEST_F(ExternalTopicTitlesTest, NoHelpDocumentListsNothing)
{
    // Four ways to have no titles: no elements at all, another root around the same topics, a
    // missing file and an unknown volume.
    m_volume.put("Disk/Notes.txt", "just some text, no elements");
    m_volume.put("Disk/Other.xml", "<Other><Topics><Topic><Title>x</Title></Topic></Topics></Other>");
    EXPECT_TRUE(ExternalTopicTitles("Disk:Notes.txt").isEmpty());
    EXPECT_TRUE(ExternalTopicTitles("Disk:Other.xml").isEmpty());
    EXPECT_TRUE(ExternalTopicTitles("Disk:Missing.vtrn").isEmpty());
    EXPECT_TRUE(ExternalTopicTitles("Nowhere:Missing.vtrn").isEmpty());
}

} // namespace
