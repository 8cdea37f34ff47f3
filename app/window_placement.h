#pragma once

#include <QRect>
#include <cstdint>

class HelpDocument;

// Where a document's settings put the main window's content area on a screen whose
// available area is availableWidth x availableHeight: full screen, centred, at the top
// right, or at the stored place, tested in that order.
QRect DocumentWindowPlacement(const HelpDocument &doc, std::int32_t availableWidth, std::int32_t availableHeight);
