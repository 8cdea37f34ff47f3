#pragma once

#include <QString>

namespace platform {

// The first `longest` characters of `text`, or all of it when shorter, never ending in half
// of a surrogate pair: what is laid out of a text too long to show whole.
inline QString textStart(const QString &text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    return text.left(longest > 0 && text.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
}

} // namespace platform
