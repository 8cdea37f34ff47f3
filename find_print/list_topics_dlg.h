#pragma once

#include "find_print/topic_list_text.h"
#include "platform/check_box.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class FindHost;

// The modal "List Topics" dialog: all or the selected topics of the document go out as topic
// list text, to the clipboard or a text file, with all their tags, without link tags or
// without any. Each row carries its topic's slot, so topics of one title each export their
// own body.
class ListTopicsDlg : public platform::Window
{
public:
    explicit ListTopicsDlg(FindHost &host);

    void Init();
    void NaturalOrder();
    void AlphabeticalOrder();
    void ChangeTopicOrder();
    void OKBtnClick();
    void AddTopic(std::int32_t row);
    QString RemoveTags(const QString &text) const;

    void OKBtn_Action();
    void CancelBtn_Action() { hide(); }
    void NaturalBtn_Action() { ChangeTopicOrder(); }
    void AlphabeticalBtn_Action() { ChangeTopicOrder(); }

    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::GroupBox &GroupBox1;
    platform::RadioButton &AllTopicsBtn;
    platform::RadioButton &SelectedTopicsBtn;
    platform::GroupBox &GroupBox2;
    platform::RadioButton &IncludeAllTagsBtn;
    platform::RadioButton &RemoveAllTagsBtn;
    platform::RadioButton &RemoveLinkTagsBtn;
    platform::GroupBox &GroupBox3;
    platform::RadioButton &NaturalBtn;
    platform::RadioButton &AlphabeticalBtn;
    platform::ListBox &TopicListBox;
    platform::StaticText &StaticText1;
    platform::CheckBox &UnicodeClipboardCheckBox;

    QString fOutputStr;

private:
    FindPrint::TagOption tagOption() const;
    void showCount(std::int32_t count);

    FindHost &m_host;
    bool m_settingOrder = false;
};
