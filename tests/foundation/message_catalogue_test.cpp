/*
 * Pins the wording of the program's messages and the rules that turn an id into a text.
 * Strings::MyGetString builds its own rows from a title and an optional body, reading the line
 * break gCR at the time of the call, and hands ids 10001 to 10030 on as AppString::MyAppString
 * gives them. Ids without a message give an empty text. The tests therefore change gCR between
 * lookups and compare whole texts, so blanks, punctuation and spelling all count.
 */
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/strings.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Tests change the line break; the test main gives every test the program's value back.
using MessageCatalogueTest = ::testing::Test;

// One expected message in its parts. The line break is kept out of it because it is only known
// when a test picks one. The pointers refer to string literals, which live as long as the program.
struct Row
{
    std::int32_t id;
    const char *title;
    const char *body; // nullptr for a short row
};

// Short and long rows are mixed so that both ways of building a text are covered. Texts ending in
// a colon and a blank are followed by a name or path in use, as with "This volume does not exist:
// ", so the last blank is part of the message. Where a literal is split over two lines, the blank
// between the words must stay inside the quotes.
const std::vector<Row> kRowsAskedFor = {
    {2, "Undefined error message.", nullptr},
    {3, "INVALID PREFERENCES.",
     "The specified file does not contain valid preferences for this application.  Click OK to abort the "
     "application."},
    {142, "FILE NOT FOUND.  Unable to locate file: ", nullptr},
    {258, " replacements made.", nullptr},
    {263, "COMMAND FAILED.",
     "Make sure the file name and path is correct.  Try starting this program from the Macintosh desktop."},
    {332, "CANNOT MOVE TOPICS.", "You cannot move a topic subtree to a location within that subtree."},
    {335, "VOLUME NOT FOUND.", "This volume does not exist: "},
    {336, "FOLDER NOT FOUND.", "This folder does not exist: "},
    {337, "FILE ALREADY EXISTS.", "A file already exists at this path: "},
    {343, "INSUFFICIENT RAM.  Unable to process picture due to RAM shortage.", nullptr},
    {346, "CANNOT CREATE FILE.", "This file may currently be openned by another application: "},
};

// Builds the full text for a given line break. Row 332 with "\r" gives "CANNOT MOVE TOPICS.\r\rYou
// cannot move...", and with an empty line break the two parts touch: "TOPICS.You cannot".
QString expected(const Row &row, const QString &lineBreak)
{
    // A short row gets no line break at all, not even a trailing one, so this must come before the
    // joining.
    if (!row.body)
        return QString::fromLatin1(row.title);
    return QString::fromLatin1(row.title) + lineBreak + lineBreak + QString::fromLatin1(row.body);
}

TEST_F(MessageCatalogueTest, EveryRowFollowsTheLineBreakOfTheMoment)
{
    // Empty before start-up, CR after; the same id must follow the change at once.
    for (const QString &lineBreak : {QString(), QStringLiteral("\r")}) {
        // Set before the rows are asked for, as the second pass must give new texts for ids that
        // were already looked up with the empty line break. A text kept from the first pass would
        // fail here.
        ViewConst::gCR = lineBreak;
        for (const Row &row : kRowsAskedFor) {
            SCOPED_TRACE(testing::Message() << "id " << row.id << ", gCR size " << lineBreak.size());
            EXPECT_EQ(Strings::MyGetString(row.id), expected(row, lineBreak));
            // Two lookups in a row must agree: reading a message may not change what the next
            // reading gives.
            EXPECT_EQ(Strings::MyGetString(row.id), Strings::MyGetString(row.id));
        }
    }
}

TEST_F(MessageCatalogueTest, LongRowReadsAsThreeLinesWithCR)
{
    ViewConst::gCR = QStringLiteral("\r");
    // Title, CR, CR, body: splitting at the two CRs leaves three parts, the middle one empty.
    const QStringList lines = Strings::MyGetString(263).split(u'\r');
    // Must be an ASSERT, because the lines below index the list and a shorter one would be read
    // past its end.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "COMMAND FAILED.");
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith("Make sure"));
}

TEST_F(MessageCatalogueTest, UnknownIdsGiveTheEmptyText)
{
    for (const QString &lineBreak : {QString(), QStringLiteral("\r")}) {
        ViewConst::gCR = lineBreak;
        // Holds both neighbours of the program's own range, 10000 and 10031, the one empty id
        // inside it, 10007, and the extremes of the type. Id 30 is empty here although an error
        // box shows "Undefined error message." for it, so that fallback is not made by the lookup.
        for (std::int32_t id : {0, -1, 1, 30, 357, 358, 9999, 10000, 10007, 10031,
                                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(Strings::MyGetString(id).isEmpty());
        }
    }
}

TEST_F(MessageCatalogueTest, ProgramMessagesPassThroughUnchanged)
{
    ViewConst::gCR = QStringLiteral("\n"); // not CR: the program's own messages must not use it
    // Covers the whole range with both ends. Id 10007 takes part too: its text is empty from both
    // functions.
    for (std::int32_t id = 10001; id <= 10030; ++id) {
        SCOPED_TRACE(id);
        const QString text = AppString::MyAppString(id);
        EXPECT_EQ(Strings::MyGetString(id), text);
        // Messages 10029 and 10030 contain CRs of their own. With gCR set to "\n", a line break
        // added by the lookup would stand out from those.
        EXPECT_FALSE(text.contains(u'\n'));
    }
}

// Needs no body field: these messages are single texts, and the two with line breaks have them
// written in.
struct AppRow
{
    std::int32_t id;
    const char *text;
};

TEST(AppStringTest, MessagesAreExact)
{
    // In id order without gaps. The double blanks after a heading and the blanks at the end of
    // texts such as 10012 or 10017 are compared too.
    const std::vector<AppRow> rows = {
        {10001, "CANNOT MOVE TOPICS.  You cannot move a topic subtree to a location within that subtree."},
        {10002, "TOO MANY LINKS.  Exceeded the maximum allowed link definitions for one topic."},
        {10003, "TOO MANY LINKS.  Exceeded the maximum allowed global link definitions."},
        {10004, "CONFIRM DELETE.  Do you want to permanently delete this topic?"},
        {10005, "INVALID EXTERNAL LINK.  External links use the following syntax in the Topic Title: "
                "[FilePath]TopicTitle"},
        {10006, "ALL LINKS MAPPED.  All tagged matching words in the topic above are already mapped to a local or "
                "global link definition."},
        {10007, ""},
        {10008, "TOO MANY KEYWORDS.  Only the first 20 keywords are stored for each topic."},
        {10009, "PICTURE PROCESSING.  Please wait for a large picture to be processed."},
        {10010, "Would you like to Trim, Scale or Cancel this image?"},
        {10011, "NESTED TAG.  You cannot nest a tag  within  an  existing  tag.  Place the insertion bar "
                "elsewhere first."},
        {10012, "DUPLICATE TOPICS.  The following duplicate topics were not imported: "},
        {10013, "Successfully imported topics: "},
        {10014, "IMAGE TOO BIG.  To conserve screen space, reduce memory requirements and avoid delays in opening "
                "and navigating help, images shouldn't exceed about 200x200 pixels.  Would you like to trim or "
                "scale this image?"},
        {10015, "NO TOPIC SELECTED.  First click to select the topic you want to edit or click New to create a "
                "new topic. "},
        {10016, "INSUFFICIENT MEMORY.  Unable to process picture due to lack of memory."},
        {10017, "Topics Listed: "},
        {10018, "CREATE DEFAULT TOPIC IDS.  This command will create default topic IDs for empty ID fields based "
                "on the topic title.  Non alphanumeric characters are dropped from the title and then truncated "
                "to 40 characters.  Continue?"},
        {10019, "A group of topics will be deleted from "},
        {10020, "INVALID NESTING.  The selected group of topics cannot be positioned at this nesting level."},
        {10021, "ALPHABETIZE DISABLED.  The alphabetize feature is only supported when all topics in the group "
                "are at the same nesting level."},
        {10022, "MISMATCHING LINK.  An existing global link has matching words but a different target topic for "
                "title: ."},
        {10023, "ACTION DELETE.  Any existing references to this action will be undefined.  Are you sure you "
                "want to delete this action?"},
        {10024, "Apple Event Failed."},
        {10025, "This movie cannot be played because QuickTime is not installed."},
        {10026, "This compiled script cannot be found: "},
        {10027, "TABLE DELETE.  Any existing references to this table will be undefined.  Are you sure you want "
                "to delete this table?"},
        {10028, "DATAFILE ERROR.  Unable to write data file: "},
        {10029, "UNREADABLE FILE.   This file(s) could not be openned.   It may be in use by another "
                "application.\r\r"},
        {10030, "Import Source\r\rClick YES to import from ASCII text file,\rNO, to import from Unicode "
                "clipboard\ror CANCEL to abort command."},
    };
    // 10001 to 10030 makes 30 ids, so a row dropped from the table is noticed instead of going
    // untested.
    ASSERT_EQ(rows.size(), 30u);
    for (const AppRow &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(AppString::MyAppString(row.id), QString::fromLatin1(row.text));
    }
}

TEST(AppStringTest, UnreadableFileMessagePutsTheAppendedPathOnItsOwnLine)
{
    // The message ends in two CRs, so a path added straight after it becomes the third part, with
    // an empty line between. With only one CR there would be two parts.
    const QStringList lines = (AppString::MyAppString(10029) + "home:ann:Help.vtrn").split(u'\r');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], "home:ann:Help.vtrn");
}

} // namespace
