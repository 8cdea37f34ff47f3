#pragma once

#include "document/left_out.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// What reading an included document came to, for the merge driver to report.
struct IncludeResult
{
    // The file is no help document, or ends before its end: nothing of it may be merged.
    bool unreadable = false;

    // A kind of which the merged document would hold more than the model can: the merge is
    // refused and the model is not the merged document.
    enum class Overflow { None, Topics, Pictures, Actions, Tables, GlobalLinks };
    Overflow overflow = Overflow::None;

    // What the included document needed mending; the merge goes on without it.
    std::int32_t picturesOutOfRange = 0;  // numbered 0 or below, or past the last picture slot
    std::int32_t countsAboveChildren = 0; // a list's Count larger than the list
    std::int32_t tablesWithoutRecords = 0; // a table slot whose list entry is no table

    // What the file holds beyond the model's ranges where this reader neither refuses nor
    // mends it: the viewer would leave it out, so the merge is refused as the main file's is.
    LeftOut leftOut;

    bool beyondRanges() const { return !leftOut.empty(); }
    bool merged() const { return !unreadable && overflow == Overflow::None && !beyondRanges(); }
    bool repaired() const { return picturesOutOfRange + countsAboveChildren + tablesWithoutRecords > 0; }

    // The refusal's message title ("Too Many Topics") and sentence; empty without overflow.
    QString overflowTitle() const;
    QString overflowText() const;
    // One line for each kind of repair made, with its count.
    QStringList repairLines() const;
};
