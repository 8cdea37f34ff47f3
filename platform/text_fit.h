#pragma once

#include <QSize>
#include <initializer_list>

namespace platform {

class Control;
class Window;

// The size a control needs to show its text whole in its own font, as the style lays the
// text out: a label's text (a word-wrapped label at its own width), or the caption of a push
// button, check box or radio button beside what the style draws around it. A control
// without a text of its own needs no more than its own size.
QSize textNeed(const Control &control);

// Grows the control to what its text needs, where its place is too small: a wrapped label
// downward, any other control to the right (and downward when one line is too high for it).
// Nothing is left under it: the controls of its page below it (or to its right) move on by as
// much, the panel of pages and the window grow when what moved would leave them, and what lies
// below a grown panel moves down with it. Places set from the design stay as they are where
// the text fits. Returns whether anything grew.
bool growToText(Control &control);

// The same for every control of the window, in the order they were made.
void growTextsToFit(Window &window);

// For a row laid out by hand, where the design lets neighbours overlap a control's spare
// room: grows the control to what its text needs, never shrinking it; the controls right of
// it (`row`, nearest first) move right together only as far as it would overlap the nearest,
// and the window widens when one of them would leave it, keeping the margin it had to the
// window's right edge.
void growRowToText(Control &control, std::initializer_list<Control *> row);

} // namespace platform
