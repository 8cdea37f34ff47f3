#include "app/view_canvas.h"

#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "view/t_view.h"

void bindViewCanvas(platform::Canvas &canvas, platform::ScrollBar &bar, std::function<TView *()> view,
                    std::function<void(TView &, int x, int y)> mouseDown, std::function<bool()> pageShows,
                    std::function<void()> afterClick)
{
    canvas.onPaint = [&canvas, view, pageShows](platform::Graphics &) {
        TView *v = view();
        if (!v || !pageShows())
            return;
        v->refreshCanvas(0, 0, canvas.width(), canvas.height());
        v->refreshBackground();
    };
    canvas.onMouseDown = [view, mouseDown, afterClick](int x, int y) {
        if (TView *v = view()) {
            v->SetCtrlKeys(x, y, true);
            mouseDown(*v, ViewConst::GetMouseX, ViewConst::GetMouseY);
        }
        if (afterClick)
            afterClick();
        return true;
    };
    bar.onValueChanged = [view] {
        if (TView *v = view())
            v->ScrollbarYChanged();
    };
}
