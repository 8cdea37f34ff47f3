/*
 * Compares texts with or without regard to letter case and reads the number a text begins with.
 * The comparisons rest on Qt's compare(), which does not depend on the user's locale.
 */
#include "platform/text_compare.h"

#include <limits>

namespace platform {

bool equalsIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool equalsIgnoringCase(const QString &a, QLatin1String b)
{
    // The length test comes first, so names of different length are told apart without looking at
    // a character.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool equalsIgnoringCase(QStringView a, QLatin1String b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

int compareIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

int compareExact(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseSensitive);
}

std::int32_t leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] != u'+';
        ++i;
    }
    std::int64_t value = 0;
    // One above the largest result, so that the digits of -2147483648 still fit before the sign is
    // applied.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // Past the limit further digits are skipped without being added, which keeps the value far
        // from 64-bit overflow; the clamps below then settle it.
        if (value <= kLimit)
            value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace platform
