#pragma once

#include "platform/check_box.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class HelpDocument;

// The "Group Commands" dialog: a run of consecutive topics (a starting and an ending topic
// of the outline) and the operations to apply to it. It only holds the author's choices;
// the group command reads them. A new one serves each command.
class TGroupDlg : public platform::Window
{
public:
    explicit TGroupDlg(const HelpDocument &doc);

    void OKBtn_Action();
    void CancelBtn_Action();
    // Both pop-up menus list every topic title in outline order, keeping their selected
    // titles where a row still carries them.
    void NaturalOrder();

    // The level offset the radio buttons choose: -3 to +3, 0 for none.
    std::int32_t levelOffset() const;

    // "OKBtn" or "CancelBtn"; empty until one is pressed.
    QString fBtnName;

    platform::StaticText &StaticText1;
    platform::StaticText &StaticText2;
    platform::PopupMenu &FromPopup;
    platform::PopupMenu &ToPopup;
    platform::CheckBox &AlphabetizeCheckBox;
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
    platform::CheckBox &DeleteCheckBox;
    platform::CheckBox &CopyTitleToIndexCheckBox;
    platform::CheckBox &GenerateDefaultIDCheckBox;
    platform::CheckBox &MakeGlobalLinkForTopicTitleCheckBox;
    platform::CheckBox &LinkMatchingWordsThroughGlobalLinksCheckBox;
    platform::CheckBox &ListIDToDiskCheckBox;
    platform::CheckBox &LinkFirstOccurranceOnlyCheckBox;

private:
    void CreateControls();
    const HelpDocument &m_doc;
};
