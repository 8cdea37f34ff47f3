#pragma once

#include <QImage>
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

// The clipboard's picture: whether it holds one, the picture as 32 bits (null when none),
// and putting one there in place of what it held.
bool clipboardHasPicture();
QImage clipboardPicture();
void setClipboardPicture(const QImage &picture);

} // namespace platform
