#pragma once

namespace platform {
class Canvas;
class Control;
class EditField;
class ScrollBar;
class StaticText;
} // namespace platform

// The set-up and layout that the pages' controls of one kind share.

// The grip a splitter is dragged by, drawn as the separator picture.
void splitterGrip(platform::Canvas &grip);
// A view's vertical scroll bar moving by lineStep per arrow click.
void verticalScrollBar(platform::ScrollBar &bar, int lineStep);
// The large blue title above a viewing page's topic.
void titleLabel(platform::StaticText &label);
// The topic canvas of a viewing page and what follows it (its title, its wrap field, its
// scroll bar) sized to a page pageWidth wide in a window windowHeight high.
void sizeTopicArea(platform::StaticText &title, platform::Canvas &image, platform::EditField &memo,
                   platform::ScrollBar &bar, int pageWidth, int windowHeight);

// A splitter's move by d: a control moved right, widened, or (a pane right of the split)
// moved right and narrowed by as much.
void moveBy(platform::Control &c, int d);
void widenBy(platform::Control &c, int d);
void shiftBy(platform::Control &c, int d);
