#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class HelpDocument;

// Topic list text: a run of blocks, each "%TOPIC " (letters in any case, found anywhere in
// the text), a title ending at the first CR, and a body up to the next marker or the end.
// Text before the first marker is ignored.

// The text without CR, LF, TAB or blanks at either end, each TAB left inside one blank.
QString CleanStr(const QString &s);

struct TopicImportResult
{
    std::int32_t imported = 0;
    // Titles the document already had (or an earlier block brought), in text order.
    QStringList duplicates;
    // Blocks left when the document was full: the one that found no free slot and every
    // complete block after it.
    std::int32_t notImported = 0;
};

// Appends every block whose cleaned title the document lacks (letter case ignored) as a new
// collapsed top-level topic with empty ID, condition, keywords and links. A last block
// whose title has no CR is dropped. Stops when the document holds its most topics.
TopicImportResult ImportTopicText(HelpDocument &doc, const QString &text);
