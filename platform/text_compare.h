#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The three comparisons every part of the program shares.
namespace platform {

// Equality and order "ignoring letter case". The view and Latin-1 forms compare without
// making a string: names are compared in the innermost loops of every reader.
bool equalsIgnoringCase(const QString &a, const QString &b);
bool equalsIgnoringCase(const QString &a, QLatin1String b);
bool equalsIgnoringCase(QStringView a, QStringView b);
bool equalsIgnoringCase(QStringView a, QLatin1String b);
int compareIgnoringCase(const QString &a, const QString &b); // <0, 0, >0

// Exact order by character code (every upper-case ASCII letter before every lower-case one).
int compareExact(const QString &a, const QString &b); // <0, 0, >0

// The number at the start of a text: leading blanks, an optional sign, digits; a fraction
// is dropped toward zero; anything else ends the number. 0 when there is none. The result
// is clamped to the signed 32-bit range.
std::int32_t leadingNumber(const QString &text);

} // namespace platform
