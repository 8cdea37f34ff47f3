/*
 * Makes fonts sized in pixels and lists the families on offer, with the name "System" standing for
 * the application's own font.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace platform {

QFont systemFont(int size)
{
    QFont font = QApplication::font();
    // Qt ignores a pixel size of zero or less, so such sizes become 12.
    font.setPixelSize(size > 0 ? size : 12);
    return font;
}

QFont fontFor(const QString &family, int size)
{
    if (family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return systemFont(size);
    QFont font(family);
    font.setPixelSize(size > 0 ? size : 12);
    return font;
}

QString displayedFamily(const QString &family)
{
    // QFontInfo describes the font matched, not the one requested.
    return QFontInfo(fontFor(family, 12)).family();
}

QStringList installedFontFamilies()
{
    return QFontDatabase::families(QFontDatabase::Latin);
}

QStringList fontList() { return QStringList{QStringLiteral("System")} + installedFontFamilies(); }

} // namespace platform
