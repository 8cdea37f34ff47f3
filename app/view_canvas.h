#pragma once

#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "view/t_view.h"

#include <functional>

// Puts the view's page on the canvas it draws on.
void paintViewOn(TView &view, const platform::Canvas &canvas);

// Binds a view to the canvas it draws on and its scroll bar: it paints while its page shows,
// a click reaches it in view coordinates with the keys and the double-click state set first
// (handled also while the view is not there yet), and the bar scrolls it. afterClick runs
// after every click.
template <class View>
void bindViewCanvas(platform::Canvas &canvas, platform::ScrollBar &bar, std::function<View *()> view,
                    std::function<bool()> pageShows, std::function<void()> afterClick = {})
{
    canvas.onPaint = [&canvas, view, pageShows](platform::Graphics &) {
        if (View *v = view(); v && pageShows())
            paintViewOn(*v, canvas);
    };
    canvas.onMouseDown = [view, afterClick](int x, int y) {
        if (View *v = view()) {
            v->SetCtrlKeys(x, y, true);
            v->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
        }
        if (afterClick)
            afterClick();
        return true;
    };
    bar.onValueChanged = [view] {
        if (View *v = view())
            v->ScrollbarYChanged();
    };
}
