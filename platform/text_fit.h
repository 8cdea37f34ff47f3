#pragma once

#include <QSize>
#include <initializer_list>

namespace platform {

class Control;

// The size a control needs to show its text whole in its own font, as the style lays the
// text out: a label's text (a word-wrapped label at its own width), or the caption of a push
// button, check box or radio button beside what the style draws around it. Any other
// control needs no more than its own size.
QSize textNeed(const Control &control);

// Grows the control to what its text needs, measured now in the fonts of this machine; it
// never shrinks. The controls right of it on its row (`followers`, nearest first) move right
// together as far as it would overlap the nearest, and the window widens when one of them
// would leave it, keeping the margin it had to the window's right edge.
void growToText(Control &control, std::initializer_list<Control *> followers = {});

} // namespace platform
