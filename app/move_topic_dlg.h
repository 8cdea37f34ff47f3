#pragma once

#include "platform/check_box.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

class HelpDocument;

// The "Move Topics" dialog: which topic to move, in front of which topic, with or without
// its subtree, and by how many levels. It only collects the choices; the move command reads
// them. Both popups list every topic title, in document order or sorted, and a row is known
// by its text. OK and Cancel only hide it, so the subtree box and the level buttons keep
// the author's last choice for the next opening.
class MoveTopicDlg : public platform::Window
{
public:
    explicit MoveTopicDlg(HelpDocument &doc);

    void NaturalBtn_Action();
    void AlphabeticalBtn_Action();
    void OKBtn_Action();
    void CancelBtn_Action();
    // Both popups refilled with the titles in document order; sorted ignoring case as
    // they stand. Each popup keeps its chosen title when that is still listed.
    void NaturalOrder();
    void AlphabeticalOrder();
    // The order buttons' choice goes into the document at once, even if the dialog is
    // then cancelled.
    void ChangeTopicOrder();

    // The level change chosen: the first level button that is on, -3 to +3; 0 for none.
    int levelOffset() const;

    // "OKBtn" or "CancelBtn": the button that last closed the dialog.
    QString fBtnName;

    // Controls, in creation (and tab) order.
    platform::StaticText &StaticText1;
    platform::StaticText &StaticText2;
    platform::PopupMenu &FromPopup;
    platform::PopupMenu &ToPopup;
    platform::StaticText &StaticText3;
    platform::RadioButton &NaturalBtn;
    platform::RadioButton &AlphabeticalBtn;
    platform::CheckBox &MoveSubtreeCheckBox;
    platform::GroupBox &GroupBox1;
    platform::RadioButton &Minus3Btn;
    platform::RadioButton &Minus2Btn;
    platform::RadioButton &Minus1Btn;
    platform::RadioButton &ZeroBtn;
    platform::RadioButton &Plus1Btn;
    platform::RadioButton &Plus2Btn;
    platform::RadioButton &Plus3Btn;
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;

private:
    HelpDocument &m_doc;
};
