#pragma once

#include "foundation/app_options.h"
#include "platform/check_box.h"
#include "platform/push_button.h"
#include "platform/window.h"

#include <QString>
#include <vector>

// The options of a verification run, one check box each, in two columns; below the gap each
// row pairs an Unused box with its Delete box. OK and Cancel hide the dialog, so the boxes
// keep what was confirmed while the run reads them.
class VerifyOptionsDlg : public platform::Window
{
public:
    VerifyOptionsDlg();

    void OKBtn_Action();
    void CancelBtn_Action();

    // The boxes as options, and the options into the boxes.
    VerifyOptions options() const;
    void setOptions(const VerifyOptions &options);

    QString fBtnName;
    // Made in the keyboard focus order: OK, Cancel, then the boxes.
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    // In the order of the options (VerifyOptions::options()).
    std::vector<platform::CheckBox *> boxes;
};
