#pragma once

#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/window.h"

#include <QString>

// The "Get Properties From" dialog: every cell of the edited table, one to copy from, and
// what of the edited cell to keep. One dialog for the program's life.
class CellPropertyDlg : public platform::Window
{
public:
    CellPropertyDlg();

    void OKBtn_Action();
    void CancelBtn_Action();
    void RowColListBox_DoubleClick();

    QString fBtnName;

    platform::ListBox &RowColListBox;
    platform::CheckBox &ExcludeActionCheckBox;
    platform::CheckBox &ExcludeTextCheckBox;
    platform::CheckBox &ExcludePictureCheckBox;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;
};
