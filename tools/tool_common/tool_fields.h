#pragma once

#include <QString>

namespace platform {
class EditField;
class PushButton;
class StaticText;
class Window;
} // namespace platform

// The path fields of the tools' windows.
namespace ToolCommon {

// A path field holds the path as the user writes it; the program works with its path text.
QString fieldPath(const platform::EditField &field);

// The file-open dialog for files of the named type, starting at the field's path. The path
// chosen goes into the field in the user's form and its path text is returned; a cancel
// returns the empty text and leaves the field as it was.
QString pickFile(platform::EditField &field, const QString &fileType);

// An empty field takes the proposal (a path text, shown in the user's form); any text there,
// a single blank included, stays.
void proposePath(platform::EditField &field, const QString &proposal);

// The frame both tools' windows have: no grow or zoom box, a collapse box, the menu bar.
void setToolWindowFrame(platform::Window &window);

// A push button and a one-line label of the tools' windows, 20 pixels high.
platform::PushButton &button(platform::Window &window, const char *name, int left, int top, int width,
                             const char *caption);
platform::StaticText &label(platform::Window &window, const char *name, int left, int top, int width,
                            const char *text);

} // namespace ToolCommon
