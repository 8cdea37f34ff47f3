#pragma once

#include <functional>
#include <utility>

class TView;

namespace platform {
class Canvas;
class ScrollBar;
} // namespace platform

// Binds a view to the canvas it draws on and its scroll bar: it paints while its page shows,
// a click reaches it (mouseDown, in view coordinates) with the keys and the double-click state
// set first, handled also while the view is not there yet, and the bar scrolls it. afterClick
// runs after every click.
void bindViewCanvas(platform::Canvas &canvas, platform::ScrollBar &bar, std::function<TView *()> view,
                    std::function<void(TView &, int x, int y)> mouseDown, std::function<bool()> pageShows,
                    std::function<void()> afterClick = {});

// The same for a view whose own MouseDown takes the click.
template <class View>
void bindViewCanvas(platform::Canvas &canvas, platform::ScrollBar &bar, std::function<View *()> view,
                    std::function<bool()> pageShows, std::function<void()> afterClick = {})
{
    bindViewCanvas(
        canvas, bar, [view]() -> TView * { return view(); },
        [](TView &v, int x, int y) { static_cast<View &>(v).MouseDown(x, y); }, std::move(pageShows),
        std::move(afterClick));
}
