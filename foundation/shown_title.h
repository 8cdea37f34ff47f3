#pragma once

#include "platform/text_start.h"

#include <QString>

// The model keeps a topic title whole, however long; what labels, rows, fields, window
// titles and printed pages lay out of it is its start. Text layout of hundreds of millions
// of characters exhausts memory, and nobody reads past the first lines anyway.
namespace GeneralLib {

constexpr qsizetype kLongestShownTitle = 1000;

// The part of the title that is shown: all of it up to kLongestShownTitle characters, else
// its first kLongestShownTitle, without half a surrogate pair at the cut.
inline QString shownTitle(const QString &title) { return platform::textStart(title, kLongestShownTitle); }

} // namespace GeneralLib
