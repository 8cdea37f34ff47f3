#include "app/window_placement.h"

#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "platform/screen.h"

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

void VeltorineForm::PlaceWindow()
{
    const QRect screen = platform::availableScreenGeometry();
    const QRect place = DocumentWindowPlacement(*m_doc, screen.width(), screen.height());
    setContentBounds(place.left(), place.top(), place.width(), place.height());
    if (m_doc->fOpenNoResize) {
        setGrowBox(false);
        setMinimumSize(width(), height());
        setMaximumSize(width(), height());
    } else {
        setGrowBox(true);
        setMinimumSize(0, 0);
        setMaximumSize(0, 0);
    }
    setCollapseBox(!m_doc->fOpenNoMinimize);
    setZoomBox(!m_doc->fOpenNoMinimize);
}
