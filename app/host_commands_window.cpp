// Where a host's window commands put the main window, and what they call it: any number is
// taken, but the window always stays where the user can reach it; any title is taken, cut to
// what a window system shows.
#include "app/host_commands.h"

#include "app/host_commands_geometry.h"
#include "platform/screen.h"
#include "platform/text_start.h"
#include "platform/window.h"

#include <algorithm>

void HostCommands::placeWindowFromHost(HostCommand::Kind edge, std::int32_t value)
{
    using Kind = HostCommand::Kind;
    platform::Window &window = m_target.window();
    const QRect desktop = platform::virtualDesktopGeometry();
    if (edge == Kind::Width)
        window.setWidth(WindowExtentWithin(value, window.minimumSize().width(), desktop.width()));
    else if (edge == Kind::Height)
        window.setHeight(WindowExtentWithin(value, window.minimumSize().height(), desktop.height()));
    // A place far beyond every screen comes back to the nearest reachable one anyway; bounding
    // it first keeps the rectangle's arithmetic within range.
    constexpr std::int32_t kFarAway = 1 << 24;
    const std::int32_t bounded = std::clamp(value, -kFarAway, kFarAway);
    QRect wanted(window.left(), window.top(), window.width(), window.height());
    if (edge == Kind::Left)
        wanted.moveLeft(bounded);
    else if (edge == Kind::Top)
        wanted.moveTop(bounded);
    const QPoint place = ReachableWindowPosition(wanted, platform::screenGeometries());
    if (place.x() != window.left())
        window.setLeft(place.x());
    if (place.y() != window.top())
        window.setTop(place.y());
}

void HostCommands::setTitleFromHost(const QString &title)
{
    // A title of megabytes goes to the window system whole and can end the connection.
    constexpr qsizetype kLongestTitle = 255;
    m_target.window().setTitle(platform::textStart(title, kLongestTitle));
}
