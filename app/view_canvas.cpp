/*
 * Refreshes a view over the whole current area of its canvas.
 */
#include "app/view_canvas.h"

void paintViewOn(TView &view, const platform::Canvas &canvas)
{
    view.refreshCanvas(0, 0, canvas.width(), canvas.height());
    view.refreshBackground();
}
