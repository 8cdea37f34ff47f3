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

// The path a field proposes from another field's path. Each proposal replaces the last one
// while the field is empty or still shows it; a text the user typed, pasted or picked there,
// a single blank included, stays.
class ProposedPath
{
public:
    explicit ProposedPath(platform::EditField &field) : m_field(field) {}
    // The proposal is a path text, shown in the user's form.
    void propose(const QString &proposal);

private:
    platform::EditField &m_field;
    QString m_shown;
};

// The path text of a field naming a file that goes with the document at `documentPath`: a name
// without a folder stands in the document's folder.
QString pathBeside(const platform::EditField &field, const QString &documentPath);

// The frame both tools' windows have: no grow or zoom box, a collapse box, the menu bar.
void setToolWindowFrame(platform::Window &window);

// A push button and a one-line label of the tools' windows, 20 pixels high.
platform::PushButton &button(platform::Window &window, const char *name, int left, int top, int width,
                             const char *caption);
platform::StaticText &label(platform::Window &window, const char *name, int left, int top, int width,
                            const char *text);

} // namespace ToolCommon
