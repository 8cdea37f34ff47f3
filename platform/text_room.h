#pragma once

#include <QSize>

namespace platform {

class Control;
class Window;

// The room a control's text needs in the fonts it is drawn with now: a wrapped label's height
// at its width, else the width and height of its text or caption with what the control draws
// around it. A control without a text of its own needs none (an empty size).
QSize textRoom(const Control &control);

// Grows the control to the room its text needs, where its place is too small: a wrapped label
// downward, any other control to the right (and downward when one line is too high for it).
// Nothing is left under it: the controls of its page below it (or to its right) move on by as
// much, the panel of pages and the window grow when what moved would leave them, and what lies
// below a grown panel moves down with it. Places set from the design stay as they are where
// the text fits. Returns whether anything grew.
bool growToText(Control &control);

// The same for every control of the window, in the order they were made.
void growTextsToFit(Window &window);

} // namespace platform
