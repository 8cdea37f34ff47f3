#pragma once

#include <QString>

namespace platform {

// The system clipboard as Unicode text: empty when it holds no text. Without a
// QGuiApplication there is no clipboard, and reading gives the empty text.
QString clipboardText();
void setClipboardText(const QString &text);

} // namespace platform
