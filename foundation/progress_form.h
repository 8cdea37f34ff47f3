#pragma once

#include "platform/window.h"

#include <memory>

namespace AppConst {

// The one progress window a long operation shows, or none. Its users create and show it,
// then close it and clear this when they are done; so does a text-file write that cannot
// create its file.
inline std::unique_ptr<platform::Window> gProgressForm;

} // namespace AppConst
