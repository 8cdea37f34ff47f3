#include "app/window_placement.h"

#include "document/help_document.h"

namespace {

// Room left at the top of the screen for the menu bar and the window's title bar.
constexpr std::int32_t kTopMargin = 46;
constexpr std::int32_t kMenuBarHeight = 24;

} // namespace

QRect DocumentWindowPlacement(const HelpDocument &doc, std::int32_t w, std::int32_t h)
{
    if (doc.fOpenFullScreen)
        return QRect(0, kTopMargin, w, h - kMenuBarHeight);
    if (doc.fOpenCenter)
        return QRect((w - doc.fWindowWidth) / 2, (h - doc.fWindowHeight - kMenuBarHeight) / 2, doc.fWindowWidth,
                     doc.fWindowHeight);
    if (doc.fOpenTopRight)
        return QRect(w - doc.fWindowWidth, kTopMargin, doc.fWindowWidth, doc.fWindowHeight);
    return QRect(doc.fWindowLeft, doc.fWindowTop + kTopMargin, doc.fWindowWidth, doc.fWindowHeight);
}
