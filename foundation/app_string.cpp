/*
 * Maps message ids to fixed English wording. MyAppString asks the switch in text() for a literal
 * and converts it to a QString, so each call gives the caller its own string and no state is
 * shared. An id without a case travels as a null pointer from text() and comes out as an empty
 * string.
 */
#include "foundation/app_string.h"

namespace AppString {

namespace {

// The two multi-line messages carry their CRs themselves; the line-break global does not
// touch them.
#define CR "\r"

// Returns a pointer to a string literal, which lives as long as the program and must not be freed.
// Neighbouring literals are joined at compile time without a separator, so a sentence split over
// two source lines needs its blank inside one of the parts.
const char *text(std::int32_t id)
{
    switch (id) {
    case 10001:
        return "CANNOT MOVE TOPICS.  You cannot move a topic subtree to a location within that subtree.";
    case 10002:
        return "TOO MANY LINKS.  Exceeded the maximum allowed link definitions for one topic.";
    case 10003:
        return "TOO MANY LINKS.  Exceeded the maximum allowed global link definitions.";
    case 10004:
        return "CONFIRM DELETE.  Do you want to permanently delete this topic?";
    case 10005:
        return "INVALID EXTERNAL LINK.  External links use the following syntax in the Topic Title: "
               "[FilePath]TopicTitle";
    case 10006:
        return "ALL LINKS MAPPED.  All tagged matching words in the topic above are already mapped to a "
               "local or global link definition.";
    // 10007 has no case and falls to default, so the ids are not a gapless run. The 20 below is
    // plain wording: a changed keyword limit has to be changed here as well.
    case 10008:
        return "TOO MANY KEYWORDS.  Only the first 20 keywords are stored for each topic.";
    case 10009:
        return "PICTURE PROCESSING.  Please wait for a large picture to be processed.";
    case 10010:
        return "Would you like to Trim, Scale or Cancel this image?";
    case 10011:
        return "NESTED TAG.  You cannot nest a tag  within  an  existing  tag.  "
               "Place the insertion bar elsewhere first.";
    // Ends in a colon and a blank, so text appended to it needs no separator of its own; trimming
    // the blank would run the two together.
    case 10012:
        return "DUPLICATE TOPICS.  The following duplicate topics were not imported: ";
    case 10013:
        return "Successfully imported topics: ";
    case 10014:
        return "IMAGE TOO BIG.  To conserve screen space, reduce memory requirements and avoid delays in "
               "opening and navigating help, images shouldn't exceed about 200x200 pixels.  "
               "Would you like to trim or scale this image?";
    case 10015:
        return "NO TOPIC SELECTED.  First click to select the topic you want to edit or click New to "
               "create a new topic. ";
    case 10016:
        return "INSUFFICIENT MEMORY.  Unable to process picture due to lack of memory.";
    case 10017:
        return "Topics Listed: ";
    // The 40 is only wording too and does not set the length.
    case 10018:
        return "CREATE DEFAULT TOPIC IDS.  This command will create default topic IDs for empty ID fields "
               "based on the topic title.  Non alphanumeric characters are dropped from the title and "
               "then truncated to 40 characters.  Continue?";
    case 10019:
        return "A group of topics will be deleted from ";
    case 10020:
        return "INVALID NESTING.  The selected group of topics cannot be positioned at this nesting level.";
    case 10021:
        return "ALPHABETIZE DISABLED.  The alphabetize feature is only supported when all topics in the "
               "group are at the same nesting level.";
    case 10022:
        return "MISMATCHING LINK.  An existing global link has matching words but a different target "
               "topic for title: .";
    case 10023:
        return "ACTION DELETE.  Any existing references to this action will be undefined.  "
               "Are you sure you want to delete this action?";
    case 10024:
        return "Apple Event Failed.";
    case 10025:
        return "This movie cannot be played because QuickTime is not installed.";
    case 10026:
        return "This compiled script cannot be found: ";
    case 10027:
        return "TABLE DELETE.  Any existing references to this table will be undefined.  "
               "Are you sure you want to delete this table?";
    case 10028:
        return "DATAFILE ERROR.  Unable to write data file: ";
    case 10029:
        // The caller appends a path, which then stands on its own line after an empty one.
        return "UNREADABLE FILE.   This file(s) could not be openned.   "
               "It may be in use by another application." CR CR;
    // CR is a macro because only literals can be joined this way; a QString or a pointer constant
    // would not compile here.
    case 10030:
        return "Import Source" CR CR "Click YES to import from ASCII text file," CR
               "NO, to import from Unicode clipboard" CR "or CANCEL to abort command.";
    default:
        return nullptr;
    }
}

#undef CR

} // namespace

QString MyAppString(std::int32_t id)
{
    // 10030 gives its text, while 0, -1 and 10007 give an empty string.
    const char *message = text(id);
    return message ? QString::fromLatin1(message) : QString();
}

} // namespace AppString
