#pragma once

#include "platform/edit_field.h"
#include "platform/window.h"

#include <cstdint>

struct PopupMessage;

// The yellow note of a Message action: a frameless box with a read-only memo that keeps a
// 5-pixel margin. One window serves every message; a click into it, or the user turning to
// another window, hides it.
class PopupMessageDlg : public platform::Window
{
public:
    PopupMessageDlg();

    // Shows the message as a note centred on the screen point (x, y), replacing whatever
    // the note showed before.
    void showMessage(const PopupMessage &message, std::int32_t x, std::int32_t y);

    void Memo_MouseDown();
    void Event_Deactivate();

    platform::EditField &Memo;

private:
    void layoutMemo();
};
