#pragma once

#include <QColor>

namespace platform {

// The colour the system marks a selected row or text with. Without an application object it
// is a fixed blue, so windowless tools and tests draw the same.
QColor highlightColor();

} // namespace platform
