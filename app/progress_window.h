#pragma once

#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

// The small floating "Please Wait" window a long operation shows while it works: a label
// naming the operation and a line counting its steps. It has no buttons and no close box;
// the operation that opens it closes it.
class TProgressDlg : public platform::Window
{
public:
    TProgressDlg();

    platform::StaticText &ProgressLabel;
    platform::StaticText &Memo;
};

// The one progress window of AppConst::gProgressForm, driven in the order its users keep:
// start (a new window at 140 x 70, centred, showing the operation's name and an empty
// count), one update a step ("3 of 57"), then close (the window closed and the global
// cleared; nothing when a failing text-file write has taken it away already).
namespace ProgressWindow {
void start(const QString &label);
void update(const QString &count);
void close();
} // namespace ProgressWindow
