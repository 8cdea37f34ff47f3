/*
 * Packs the three titles into one string and unpacks them by position, so the split and the join
 * must use the same separator.
 */
#include "styles/custom_titles.h"

#include <QStringList>

namespace CustomTitles {

QString Field(const QString &customTitles, int n)
{
    const QStringList fields = customTitles.split(kSeparator);
    return n >= 1 && n <= 3 && n <= fields.size() ? fields.at(n - 1) : QString();
}

QString Join(const QString &contents, const QString &index, const QString &search)
{
    return contents + kSeparator + index + kSeparator + search;
}

} // namespace CustomTitles
