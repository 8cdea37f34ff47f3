#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <array>

class DefaultsHost;

// The "Defaults" window: every setting of the open document. It stores nothing itself; its
// opener (DoDefaults) fills the controls and reads them back after OK. Two buttons act at
// once while it stays up: "Macintosh Font" and the parameter file's "Edit".
class DefaultsDlg : public platform::Window
{
public:
    static constexpr int kCustomTagRows = 9;
    static constexpr int kTagNameLength = 14;
    static constexpr int kImageSizeLimitLength = 3;
    // The parameter file's name when the field is empty as "Edit" is pressed.
    static constexpr const char *kDefaultParameterFile = "Veltorine.prm";

    explicit DefaultsDlg(DefaultsHost &host);

    void OKBtn_Action();
    void CancelBtn_Action();
    void EditParameterBtn_Action();
    void FontBtn_Action();
    // Edits the parameter file named in ParameterFileEdit; the name is the document's at once.
    void EditParameterBtn();

    QString fBtnName;

    platform::CheckBox &SaveRevisionsCheckBox;
    platform::CheckBox &ReopenLastProjectCheckBox;
    platform::CheckBox &UnderlineLinksCheckBox;
    platform::CheckBox &UnderlineActionsCheckBox;
    platform::CheckBox &ReadonlyCheckBox;
    platform::CheckBox &HideIndexCheckBox;
    platform::CheckBox &OpenNoResizeCheckBox;
    platform::CheckBox &OpenNoMinimizeCheckBox;
    platform::CheckBox &PreCompiledIndexMacOSXCheckBox;
    platform::CheckBox &PreCompiledIndexWindowsCheckBox;
    platform::GroupBox &GroupBox1;
    platform::RadioButton &FullScreenRadio;
    platform::RadioButton &SizeRadio;
    platform::StaticText &StaticText1;
    platform::EditField &HeightEdit;
    platform::StaticText &StaticText2;
    platform::EditField &WidthEdit;
    platform::GroupBox &GroupBox2;
    platform::RadioButton &CenterRadio;
    platform::RadioButton &TopRightRadio;
    platform::RadioButton &PositionRadio;
    platform::StaticText &StaticText3;
    platform::EditField &TopEdit;
    platform::StaticText &StaticText4;
    platform::EditField &LeftEdit;
    platform::PushButton &FontBtn;
    platform::StaticText &StaticText6;
    platform::EditField &WindowsFontEdit;
    platform::StaticText &StaticText7;
    platform::EditField &WindowsSizeEdit;
    platform::StaticText &StaticText13;
    platform::EditField &ImageSizeLimitEdit;
    platform::GroupBox &GroupBox4;
    platform::CheckBox &HeaderBoldCheckBox;
    platform::CheckBox &HeaderItalicCheckBox;
    platform::CheckBox &HeaderUnderlineCheckBox;
    platform::StaticText &StaticText12;
    platform::PopupMenu &HeaderColorPopup;
    platform::GroupBox &GroupBox3;
    platform::StaticText &StaticText9;
    platform::StaticText &StaticText10;
    platform::StaticText &StaticText11;
    // Row k edits custom style tag k + 1; the controls are named "TagName(k)" and so on.
    std::array<platform::EditField *, kCustomTagRows> TagName{};
    std::array<platform::CheckBox *, kCustomTagRows> BoldCheckBox{};
    std::array<platform::CheckBox *, kCustomTagRows> ItalicCheckBox{};
    std::array<platform::CheckBox *, kCustomTagRows> UnderlineCheckBox{};
    std::array<platform::PopupMenu *, kCustomTagRows> ColorPopup{};
    platform::GroupBox &GroupBox5;
    platform::CheckBox &IncludeBackCheckBox;
    platform::CheckBox &IncludeForwardCheckBox;
    platform::CheckBox &IncludeFindCheckBox;
    platform::CheckBox &IncludeFontCheckBox;
    platform::CheckBox &IncludeOpenCheckBox;
    platform::CheckBox &IncludePrintCheckBox;
    platform::CheckBox &IncludeAboutCheckBox;
    platform::GroupBox &GroupBox6;
    platform::StaticText &StaticText14;
    platform::StaticText &StaticText15;
    platform::StaticText &StaticText16;
    platform::EditField &CustomContents;
    platform::EditField &CustomIndex;
    platform::EditField &CustomSearch;
    platform::StaticText &StaticText5;
    platform::EditField &ParameterFileEdit;
    platform::PushButton &EditParameterButton; // the control "EditParameterBtn"
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

private:
    void createCustomTagRows();
    DefaultsHost &m_host;
};

// Shows the Defaults window on the open document's settings; after OK stores them back with
// their limits, marks the document changed and, when the read-only state changed, writes it
// once with every new setting. Cancel changes nothing.
void DoDefaults(DefaultsDlg &dialog, DefaultsHost &host);
