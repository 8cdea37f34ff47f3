#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <vector>

class HelpDocument;

// The document's conditionals: forty rows of a name and its state, in four columns of ten.
// OK and Cancel hide the dialog; every opening fills all forty rows again.
class ConditionalDlg : public platform::Window
{
public:
    static constexpr int Rows = 40;

    ConditionalDlg();

    void OKBtn_Action();
    void CancelBtn_Action();

    QString fBtnName;
    // Row r is NameEdit r and StateCheckBox r, conditional r + 1.
    std::vector<platform::EditField *> NameEdit;
    std::vector<platform::CheckBox *> StateCheckBox;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;
};

// Fills the dialog from the model, shows it modally and, on OK, stores the rows with a name
// back into slots 1 onwards, in row order, names exactly as typed. Cancel changes nothing.
void DefineConditionals(HelpDocument &doc, ConditionalDlg &dlg);
