#pragma once

#include <QString>

namespace platform {
class EditField;
} // namespace platform

// The path fields of the tools' windows.
namespace ToolCommon {

// The file-open dialog for files of the named type, starting at the field's path. The path
// chosen goes into the field and is returned; a cancel returns the empty text and leaves the
// field as it was.
QString pickFile(platform::EditField &field, const QString &fileType);

// An empty field takes the proposal; any text there, a single blank included, stays.
void proposePath(platform::EditField &field, const QString &proposal);

} // namespace ToolCommon
