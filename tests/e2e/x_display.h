#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// What the X server shows of other programs' windows, asked through xdotool: which windows
// carry a title, where they are, which has the input focus; and a real click on the screen.
namespace XDisplay {

using WindowId = unsigned long;

// Whether xdotool can be run at all.
bool available();

// The top-level windows whose title is exactly `title`; with `viewableOnly` only those mapped.
QList<WindowId> windowsTitled(const QString &title, bool viewableOnly = false);

// The window's place on the screen and its size.
std::optional<QRect> geometry(WindowId window);

// The window holding the input focus; 0 when none or it cannot be told.
WindowId focusedWindow();

// Moves the pointer to the screen point and presses and releases the first button there.
bool click(QPoint screenPoint);

// Gives the window the input focus and presses the keys there as the keyboard does, with
// xdotool's key names ("ctrl+q").
bool pressKeys(WindowId window, const QString &keys);

} // namespace XDisplay
