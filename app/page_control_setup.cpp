/*
 * Gives a splitter grip its paint handler and a scroll bar its starting range, position and steps.
 */
#include "app/page_control_setup.h"

#include "platform/canvas.h"
#include "platform/resource_pictures.h"
#include "platform/scroll_bar.h"

namespace PageControlSetup {

void splitterGrip(platform::Canvas &grip)
{
    // The size is read at each paint, so a resized grip needs no new handler.
    grip.onPaint = [&grip](platform::Graphics &g) {
        g.drawImage(QRect(0, 0, grip.width(), grip.height()), platform::resourcePicture(QStringLiteral("verticalseparator")),
                    QRect(0, 0, 8, 20));
    };
}

void verticalScrollBar(platform::ScrollBar &bar, int lineStep)
{
    bar.setMaximum(100);
    bar.setValue(0);
    bar.setLineStep(lineStep);
    bar.setPageStep(20);
}

} // namespace PageControlSetup
