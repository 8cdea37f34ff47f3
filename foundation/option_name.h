#pragma once

#include <QString>

namespace GeneralConst {

// The path text of the preferences file, set once at start-up from ViewConst::GetOptionName.
inline QString gOptionName;

} // namespace GeneralConst
