#pragma once

#include "platform/edit_field.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QString>

// Keys pressed in a field as the user presses them: each a press and a release sent to the
// field's own widget, which changes its text itself and says so.
namespace FieldKeys {

inline void press(platform::EditField &field, int key, const QString &text = QString(),
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field.widget(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(field.widget(), &up);
}

// The caret to the end of the whole text.
inline void toEnd(platform::EditField &field)
{
    press(field, Qt::Key_End, QString(), field.isMultiline() ? Qt::ControlModifier : Qt::NoModifier);
}

// Each character as a key of its own, at the end of the text.
inline void typeAtEnd(platform::EditField &field, const QString &text)
{
    toEnd(field);
    for (const QChar c : text)
        press(field, 0, QString(c));
}

// The text put on the clipboard and pasted with the paste key where the caret stands.
inline void paste(platform::EditField &field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    press(field, Qt::Key_V, QString(), Qt::ControlModifier);
}

} // namespace FieldKeys
