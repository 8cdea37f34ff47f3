#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <cstdint>

class FindHost;

// The reader's window that lists the topics whose bodies hold a text; choosing a row shows
// its topic in the main window. Not modal: one instance until its close box ends it. Each
// row carries its topic's slot and whole title, so two topics of one title each show
// themselves.
class FindTopicsDlg : public platform::Window
{
public:
    explicit FindTopicsDlg(FindHost &host);

    void Init();
    void SearchBtnClick();
    void ListBoxClick();
    void ChangeTopicOrder();

    void SearchBtn_Action() { SearchBtnClick(); }
    void NaturalRadioButton_Action() { ChangeTopicOrder(); }
    void AlphabeticalRadioButton_Action() { ChangeTopicOrder(); }
    void TopicListBox_DoubleClick();
    void TopicListBox_Change() { ListBoxClick(); }

    platform::EditField &FindEdit;
    platform::StaticText &StaticText1;
    platform::PushButton &SearchBtn;
    platform::CheckBox &MatchWordsCheckBox;
    platform::StaticText &StaticText2;
    platform::RadioButton &NaturalRadioButton;
    platform::RadioButton &AlphabeticalRadioButton;
    platform::StaticText &StaticText3;
    platform::ListBox &TopicListBox;

private:
    // The topic a row stands for now; 0 when it is gone.
    std::int32_t foundTopic(int row) const;

    FindHost &m_host;
    // Opening sets the radios without searching.
    bool m_settingOrder = false;
};
