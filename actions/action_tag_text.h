#pragma once

#include <QString>
#include <cstdint>

// The text between "%A[" and "]" of an action tag: a display text, "//" and the slot of
// the action it runs (0: none).
struct ActionTagText
{
    QString display;
    std::int32_t number = 0;
};

// An empty text, or one without "//", is all display text with number 0. Otherwise the
// display text ends at the first "//" and the number is the leading number of the field
// behind it, up to the next "//"; what follows a second "//" is dropped. A number outside
// the action slots 0..1000 reads as 0: it names no action.
ActionTagText ReadActionTagText(const QString &text);

// The display text as it stands, "//" and the number in decimal.
QString WriteActionTagText(const QString &display, std::int32_t number);
