#include "viewer_window.h"

SeenWindow SeenWindow::look(const QString &title)
{
    SeenWindow seen;
    seen.titled = XDisplay::windowsTitled(title);
    seen.viewable = XDisplay::windowsTitled(title, true);
    if (seen.one())
        seen.geometry = XDisplay::geometry(seen.titled.first());
    return seen;
}

void PrintTo(const SeenWindow &seen, std::ostream *os)
{
    *os << seen.titled.size() << " window(s) titled so, " << seen.viewable.size() << " viewable";
    if (seen.geometry)
        *os << ", at " << seen.geometry->x() << "," << seen.geometry->y() << " size " << seen.geometry->width() << "x"
            << seen.geometry->height();
}
