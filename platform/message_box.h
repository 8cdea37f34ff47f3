#pragma once

#include <QString>

namespace platform {

// The framework's plain message box: the text and an "OK" button, modal. CR breaks lines.
void messageBox(const QString &text);

} // namespace platform
