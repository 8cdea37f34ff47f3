#pragma once

#include <QString>
#include <cstdint>

namespace Strings {

// The general message catalogue (ids 1 to 357); any id it holds no row for is handed to
// AppString::MyAppString. Long rows are joined with ViewConst::gCR at every call.
QString MyGetString(std::int32_t id);

} // namespace Strings
