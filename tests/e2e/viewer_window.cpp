/*
 * Takes a snapshot of the X windows with a given title, which tests can poll, and prints it for
 * failure messages.
 */
#include "viewer_window.h"

#include "platform/menu_bar_view.h"

SeenWindow SeenWindow::look(const QString &title)
{
    SeenWindow seen;
    seen.titled = XDisplay::windowsTitled(title);
    seen.viewable = XDisplay::windowsTitled(title, true);
    if (seen.one())
        if (const std::optional<QRect> frame = XDisplay::geometry(seen.titled.first()))
            seen.geometry = frame->adjusted(0, platform::menuBarHeight(), 0, 0);
    return seen;
}

void PrintTo(const SeenWindow &seen, std::ostream *os)
{
    *os << seen.titled.size() << " window(s) titled so, " << seen.viewable.size() << " viewable";
    if (seen.geometry)
        *os << ", at " << seen.geometry->x() << "," << seen.geometry->y() << " size " << seen.geometry->width() << "x"
            << seen.geometry->height();
}
