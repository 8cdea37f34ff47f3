#pragma once

#include "foundation/app_options.h"

#include <QString>
#include <cstdint>

namespace AppString {

// The program's own messages, ids 10001 to 10030; the empty text for any other id.
QString MyAppString(std::int32_t id);

// The one preferences record; the main window resets it when it is created.
inline AppOptions gAppOptions;

} // namespace AppString
