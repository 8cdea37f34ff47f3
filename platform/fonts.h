#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// A size in points is set as that many pixels, so layout arithmetic holds one point = one pixel.
QFont systemFont(int size);

// "System" (or an empty name) is the system font; any other name is a family.
QFont fontFor(const QString &family, int size);

// The installed family text of that family is drawn in: the family itself when it is
// installed, else the one the toolkit substitutes for it.
QString displayedFamily(const QString &family);

// The installed font families that can write Western text, in the system's order.
QStringList installedFontFamilies();

// The platform's font list, counted from 0: the system font ("System") at 0, then the
// installed families above. Font pop-ups offer fonts 1 and on, so every family is offered.
QStringList fontList();

} // namespace platform
