#pragma once

#include <QString>

// The tools' messages: plain boxes with an OK button whose text is a title, two line breaks
// and a detail (a path or a sentence).
namespace ToolCommon {

inline constexpr char16_t gLineBreak = u'\r';

void showMessage(const QString &title, const QString &detail);
// The detail is a path text, shown in the user's form.
void showPathMessage(const QString &title, const QString &path);

// True when a file or folder exists at the path; otherwise "<what> Not Found" is shown with
// the path in the user's form ("Help File" gives "Help File Not Found").
bool fileFound(const QString &what, const QString &path);

} // namespace ToolCommon
