#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class FindHost;

// The author's modal find and replace over the topics of the open document, through the
// Edit page: a body hit is the body editor's selection. Topics are brought up by slot, so
// topics of one title are each searched once; topics passed without a hit are scanned in
// their stored bodies and never brought up, and Replace All replaces in the stored bodies.
class FindReplaceDlg : public platform::Window
{
public:
    explicit FindReplaceDlg(FindHost &host);

    void Init();
    void FindNextBtnClick();
    // True when a hit was found and shown; false at the end of the document.
    bool FindNext(bool show);
    bool FindSame(const QString &s);
    bool FindInName(const QString &s) const;
    void ReplaceNext();
    void ReplaceAll();
    void ToggleOptions();

    void ReplaceEdit_TextChange() { setReplaceButtons(); }
    void WholeMatchCheckBox_Action() { ToggleOptions(); }
    void CloseBtn_Action() { hide(); }
    void ReplaceFindBtn_Action() { FindNextBtnClick(); }
    void ReplaceAllBtn_Action() { ReplaceAll(); }
    void ReplaceBtn_Action() { ReplaceNext(); }
    void TitleBtn_Action() { ToggleOptions(); }
    void BodyBtn_Action() { ToggleOptions(); }

    platform::EditField &FindEdit;
    platform::EditField &ReplaceEdit;
    platform::StaticText &StaticText1;
    platform::CheckBox &WholeMatchCheckBox;
    platform::StaticText &ReplaceLabel;
    platform::PushButton &CloseBtn;
    platform::PushButton &ReplaceFindBtn;
    platform::PushButton &ReplaceAllBtn;
    platform::PushButton &ReplaceBtn;
    platform::StaticText &StaticText2;
    platform::RadioButton &TitleBtn;
    platform::RadioButton &BodyBtn;

    platform::EditField *fMemo = nullptr;
    std::int32_t fFindTopicIndex = 1;

private:
    void setReplaceButtons();
    void reportEnd(bool show);
    void bringUp(std::int32_t t);
    // The first topic after the current one whose stored body holds a hit; 0 for none.
    std::int32_t nextTopicWithHit(const QString &s) const;

    FindHost &m_host;
    bool m_settingOptions = false;
};
