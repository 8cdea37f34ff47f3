/*
 * Builds a document topic by topic and checks the index text that GetPreCompiledIndex makes for a
 * platform, both directly and through a write and a read. An entry is a keyword, then <|> and a
 * title for each topic, then $|~. Entries come sorted by keyword, not in topic order.
 */
#include "document/keyword_index.h"
#include "document_fixture.h"
#include "foundation/running_platform.h"

namespace {

class KeywordIndexTest : public DocumentTest
{
protected:
    // Topic i with a level, a condition and keywords.
    void topic(std::int32_t i, const QString &title, std::int32_t level, const QString &condition,
               const QStringList &keywords)
    {
        m_doc->fTopicCount = std::max(m_doc->fTopicCount, i);
        m_doc->fTopicTitle[i] = title;
        m_doc->fTopicLevel[i] = level;
        m_doc->fTopicCondition[i] = condition;
        // Keyword cells start at 1 while the list starts at 0. The cell after the last word is
        // cleared as the end mark, so a second call with fewer words leaves no old ones within
        // reach.
        for (int k = 0; k < keywords.size(); ++k)
            m_doc->fTopicKeywords[i][k + 1] = keywords[k];
        m_doc->fTopicKeywords[i][int(keywords.size()) + 1].clear();
    }

    EchoDocumentHost m_indexing;
};

TEST_F(KeywordIndexTest, TheExampleText)
{
    topic(1, "One", 1, "", {"Alpha"});
    topic(2, "Two", 1, "", {"beta", "Alpha"});
    EXPECT_EQ(GetPreCompiledIndex(*m_doc, PlatformCode::MacOSX, m_indexing), "Alpha<|>One<|>Two$|~beta<|>Two$|~");
    m_doc->fTopicCount = 0;
    EXPECT_EQ(GetPreCompiledIndex(*m_doc, PlatformCode::MacOSX, m_indexing), "");
}

TEST_F(KeywordIndexTest, OnlyTopicsShownOnThePlatformWithTheirAncestors)
{
    topic(1, "Mac only", 1, "MacOSX", {"mac"});
    // It has no condition of its own, but at level 2 it belongs to the Mac-only topic above it and
    // is hidden with it on Windows and Linux.
    topic(2, "Child of Mac only", 2, "", {"child"});
    topic(3, "Windows only", 1, "Windows", {"win"});
    topic(4, "Everywhere", 1, "", {"all"});
    struct Case { std::int32_t platform; const char *index; };
    const Case cases[] = {
        {PlatformCode::MacOSX, "all<|>Everywhere$|~child<|>Child of Mac only$|~mac<|>Mac only$|~"},
        {PlatformCode::Windows, "all<|>Everywhere$|~win<|>Windows only$|~"},
        {PlatformCode::Linux, "all<|>Everywhere$|~"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetPreCompiledIndex(*m_doc, c.platform, m_indexing), c.index) << c.platform;
}

TEST_F(KeywordIndexTest, KeywordsDifferingOnlyInCaseEachListEveryTopic)
{
    topic(1, "First", 1, "", {"Setup"});
    topic(2, "Second", 1, "", {"setup"});
    // The two spellings stay separate entries, yet both list First and Second, because topics are
    // matched to a keyword without regard to case.
    EXPECT_EQ(GetPreCompiledIndex(*m_doc, PlatformCode::MacOSX, m_indexing),
              "Setup<|>First<|>Second$|~setup<|>First<|>Second$|~");
}

TEST_F(KeywordIndexTest, ADocumentWithConditionalTopicsRoundTrips)
{
    topic(1, "Mac only", 1, "MacOSX", {"mac", "shared"});
    topic(2, "Windows only", 1, "Windows", {"win", "shared"});
    m_doc->fPreCompiledIndexMacOSX = true;
    m_doc->fPreCompiledIndexWindows = true;
    m_doc->fPreCompiledIndexLinux = true;
    m_doc->WriteHelpFile(m_indexing);
    const QByteArray first = fileOf();

    auto doc = newDocument("Disk:Help.vtrn");
    doc->ReadHelpFile(m_indexing);
    EXPECT_EQ(doc->fIndexWindows, "shared<|>Windows only$|~win<|>Windows only$|~");
    doc->fRevision -= 1; // the revision a read raises
    doc->WriteHelpFile(m_indexing);
    EXPECT_EQ(fileOf(), first);
}

} // namespace
