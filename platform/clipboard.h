#pragma once

#include <QString>

namespace platform {

// The system clipboard as Unicode text: empty when it holds no text. Without a
// QGuiApplication there is no clipboard, and reading gives the empty text.
//
// Text on the desktop's clipboard breaks lines with LF; inside the program a line break is
// CR. Reading gives CR for each LF and CR LF, writing puts LF for each CR.
QString clipboardText();
void setClipboardText(const QString &text);
// The text exactly as it is, for a protocol whose hosts read the program's CR breaks.
void setClipboardTextAsIs(const QString &text);

} // namespace platform
