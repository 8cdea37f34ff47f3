#pragma once

#include "platform/edit_field.h"

#include <QString>

// A field's text with its selection marked: "^" where the insertion point stands, or "{"
// and "}" around the selected text. The marks are not part of the text.
inline void setMarked(platform::EditField &field, const QString &marked)
{
    QString text = marked;
    const qsizetype caret = text.indexOf(u'^');
    const qsizetype open = text.indexOf(u'{');
    if (caret >= 0) {
        text.remove(caret, 1);
        field.setText(text);
        field.setSelStart(int(caret));
        return;
    }
    const qsizetype close = text.indexOf(u'}');
    text.remove(close, 1);
    text.remove(open, 1);
    field.setText(text);
    field.setSelStart(int(open));
    field.setSelLength(int(close - open - 1));
}

inline QString marked(const platform::EditField &field)
{
    QString text = field.text();
    const int start = field.selStart();
    const int length = field.selLength();
    if (length == 0)
        return text.insert(start, u'^');
    text.insert(start + length, u'}');
    return text.insert(start, u'{');
}
