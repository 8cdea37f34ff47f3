#pragma once

#include <QString>

namespace ViewConst {

// The line break used inside texts: empty until the main window's start-up sets it to CR.
inline QString gCR;

} // namespace ViewConst
