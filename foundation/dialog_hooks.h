#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class Control;
class Window;
} // namespace platform

namespace ViewConst {

// Empty hooks around every modal box and dialog: "Dialog" for the message boxes, the
// questions and the file dialogs, "FontDlg" for the font dialog.
void DialogStart(const QString &name);
void DialogEnd(platform::Window *window);

// Shows the window modally; returns when it has been hidden or closed.
void ModalScriptShow(platform::Window &window);

// Empty hook for the mouse-down events of the font, about and guides dialogs.
void ModalScriptClick(platform::Window &window, std::int32_t x, std::int32_t y);

// "Exception in control <name> in window <title>" in the plain message box.
void ShowException(const platform::Control &control);

} // namespace ViewConst
