#pragma once

#include "x_display.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>
#include <ostream>

// The viewer's main window as the X server shows it, found by its title.
struct SeenWindow
{
    QList<XDisplay::WindowId> titled;
    QList<XDisplay::WindowId> viewable;
    std::optional<QRect> geometry; // the content area (below the menu bar) of the one window titled so

    static SeenWindow look(const QString &title);
    bool one() const { return titled.size() == 1; }
};

void PrintTo(const SeenWindow &seen, std::ostream *os);
