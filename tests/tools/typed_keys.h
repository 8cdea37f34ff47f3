#pragma once

#include "platform/edit_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>

// Keys pressed in a one-line field as the user presses them, each a press and a release sent
// to the field's own widget, so that the field changes its text itself and says so.
namespace TypedKeys {

inline void press(platform::EditField &field, int key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field.widget(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field.widget(), &up);
}

// Backspace `count` times at the end of the text; a negative count erases it all.
inline void erase(platform::EditField &field, int count)
{
    press(field, Qt::Key_End);
    const int times = count < 0 ? int(field.text().size()) : count;
    for (int k = 0; k < times; ++k)
        press(field, Qt::Key_Backspace);
}

// Each character as a key of its own, at the end of the text.
inline void type(platform::EditField &field, const QString &text)
{
    press(field, Qt::Key_End);
    for (const QChar c : text)
        press(field, 0, QString(c));
}

} // namespace TypedKeys
