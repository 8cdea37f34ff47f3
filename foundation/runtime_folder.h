#pragma once

#include <QString>

namespace ViewConst {

// The folder of the run-time viewer that a host application's controller starts; empty
// unless the host sets it.
inline QString VeltorineRuntimeFolderPath;

} // namespace ViewConst
