/*
 * Checks how topics become list text and come back. RemoveTags strips one body according to an
 * option, topicListText joins the chosen topics into records using the same options, and
 * ImportTopicText reads such records into a document. The tag table covers one body at a time; the
 * later tests look at the order of records and at a round trip, which ties the export format to
 * what the import understands.
 */
#include "find_documents.h"

#include "document/topic_import.h"
#include "find_print/topic_list_text.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using FindPrint::TagOption;

// There is no field for IncludeAll, since it must return the body unchanged.
struct TagCase
{
    const char *name;
    const char *body;
    const char *withoutLinks;
    const char *withoutAll;
};

void PrintTo(const TagCase &c, std::ostream *os) { *os << c.name; }

class TagRemoval : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(TagRemoval, EachOptionKeepsAndDropsItsOwn)
{
    const TagCase &c = GetParam();
    const QString body = QString::fromUtf8(c.body);
    EXPECT_EQ(FindPrint::RemoveTags(body, TagOption::IncludeAll), body);
    EXPECT_EQ(FindPrint::RemoveTags(body, TagOption::RemoveLinks), QString::fromUtf8(c.withoutLinks));
    EXPECT_EQ(FindPrint::RemoveTags(body, TagOption::RemoveAll), QString::fromUtf8(c.withoutAll));
}

// Style tags lose their opener and closing bracket but keep the text, while images, actions,
// tables and list items go with their content. In "a] %B[b]]" the first bracket closes nothing and
// stays, the second closes the bold, the third stays: "a] b]". A declared escape character becomes
// a literal bracket that closes no tag, so "%B[c|]" after "%X[|]" gives "c]". With two
// declarations, "|" is plain text again and "~" becomes the bracket.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagRemoval,
    ::testing::Values(
        TagCase{"link keeps its words", "see %@[Intro] now", "see Intro now", "see Intro now"},
        TagCase{"bold keeps its text", "a %B[x] b", "a %B[x] b", "a x b"},
        TagCase{"lower-case letter opens the same tag", "%b[x]", "%b[x]", "x"},
        TagCase{"image goes with its content", "a%$[pic.png]b", "a%$[pic.png]b", "ab"},
        TagCase{"action, table and list item go whole", "%A[go]%T[t]%L[l]x", "%A[go]%T[t]%L[l]x", "x"},
        TagCase{"custom style keeps its text", "%7[s]", "%7[s]", "s"},
        TagCase{"unclosed image drops the rest", "a %$[never closed", "a %$[never closed", "a "},
        TagCase{"unclosed style keeps the rest", "a %B[never closed", "a %B[never closed", "a never closed"},
        TagCase{"bracket closing nothing stays", "a] %B[b]]", "a] %B[b]]", "a] b]"},
        TagCase{"percent that opens nothing stays", "100% %Q[x] %", "100% %Q[x] %", "100% %Q[x] %"},
        TagCase{"escape declaration turns its character into a bracket", "%X[|]a|b %B[c|]",
                "%X[|]a|b %B[c|]", "a]b c]"},
        TagCase{"escape compared ignoring case", "%x[q]Q and q", "%x[q]Q and q", "] and ]"},
        TagCase{"the last declaration decides", "%X[|]%X[~]|~", "%X[|]%X[~]|~", "|]"},
        TagCase{"opener at the very end", "ab%B", "ab%B", "ab%B"}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST(TopicListText, RecordsInTheOrderGivenEachWithItsOwnBody)
{
    const auto doc = findDocument({
        {QStringLiteral("Same"), QStringLiteral("first %B[one]")},
        {QStringLiteral("Other"), QStringLiteral("middle")},
        {QStringLiteral("same"), QStringLiteral("second")},
    });
    // The numbers are topic numbers counted from 1, and their order is kept: the third topic comes
    // before the first. Its body is found by number, as the two titles are equal but for case.
    EXPECT_EQ(FindPrint::topicListText(*doc, {3, 1}, TagOption::RemoveAll),
              QStringLiteral("%TOPIC same\r\rsecond\r\r%TOPIC Same\r\rfirst one\r\r"));
    EXPECT_EQ(FindPrint::topicListText(*doc, {}, TagOption::IncludeAll), QString());
}

// What goes out comes back by the import with the same titles and bodies, bodies that hold
// line breaks and tags included.
TEST(TopicListText, ImportReadsTheExportBack)
{
    // This body holds a blank line, the same two breaks that part the pieces of a record, so the
    // import must not end a body there.
    const auto source = findDocument({
        {QStringLiteral("First"), QStringLiteral("Line one\rLine %B[two]\r\rafter a blank line")},
        {QStringLiteral("Second"), QStringLiteral("%@[First] and $$Param$$")},
        {QStringLiteral("Third"), QStringLiteral("x")},
    });
    const QString text = FindPrint::topicListText(*source, {1, 2, 3}, TagOption::IncludeAll);
    auto target = std::make_unique<HelpDocument>();
    const TopicImportResult result = ImportTopicText(*target, text);
    // Ends the test if a topic is missing, before the loop compares slot by slot. The target began
    // empty, so topic t of the source has to land in slot t.
    ASSERT_EQ(result.imported, 3);
    for (std::int32_t t = 1; t <= 3; ++t) {
        EXPECT_EQ(target->fTopicTitle[t], source->fTopicTitle[t]);
        EXPECT_EQ(target->fTopicBody[t].text(), source->fTopicBody[t].text());
    }
}

} // namespace
