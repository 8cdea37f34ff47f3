#pragma once

#include <QString>
#include <cstdint>

// The error report: a caller sets the ready text (for -1 only), then the code, right
// before it calls a box. 0: nothing to show; -1: show gErrorString as it is; any other
// value: a message id of the catalogue.
namespace GeneralConst {

inline std::int32_t gConflictType = 0;
inline QString gErrorString;

} // namespace GeneralConst
