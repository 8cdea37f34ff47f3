#pragma once

#include "xml/fast_tree.h"

#include <QString>

namespace xml {

// A whole file read as the store reads files (MacRoman text, line ends brought to CR as the
// preferences say) into `tree`, its bytes parsed as they are. Read access is all it asks
// for. A file that cannot be opened or read leaves the tree empty and ends Complete, like
// an empty one.
ParseEnd readTreeFile(Tree &tree, const QString &path, std::int64_t elementLimit);

} // namespace xml
