#pragma once

#include "platform/edit_field.h"
#include "platform/window.h"

// The window of the verify report: one editable text field that fills the window and follows
// its size. Nothing reads its text back.
class VerifyDlg : public platform::Window
{
public:
    VerifyDlg();

    platform::EditField &Memo;

private:
    void layoutMemo();
};
