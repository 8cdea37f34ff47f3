#pragma once

#include "platform/edit_field.h"
#include "platform/group_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/tab_panel.h"
#include "platform/window.h"

#include <QString>
#include <array>
#include <cstdint>

class HelpDocument;

// The "Action" window: one action's title and, on a tab each, the kind and four fields of
// its Mac OS X and Windows variants, relabelled per kind, with pickers for an application,
// a document and a topic target. It never touches the document: its opener fills it and
// reads it back.
class ActionDlg : public platform::Window
{
public:
    explicit ActionDlg(HelpDocument &doc);

    void OKBtn_Action();
    void CancelBtn_Action();
    // Lays out both platform tabs for their selected kinds; never changes a field's text.
    void ChangeAction();
    void PickOSXAppBtn_Action();
    void PickOSXDocBtn_Action();
    void PickWindowsAppBtn_Action();

    // The platform variants the window shows.
    enum class Variant { MacOSX, Windows };
    // Turns on the kind button of that kind (all off when the tab has none for it).
    void setKind(Variant variant, std::int32_t kind);
    // The kind of the first button of the tab that is on, in the order the buttons were
    // made; false when none is.
    bool selectedKind(Variant variant, std::int32_t &kind) const;

    // "OKBtn" or "CancelBtn": the button that ended the last run.
    QString fBtnName;

    platform::TabPanel &TabPanel1;
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::StaticText &StaticText1;
    platform::EditField &TitleEdit;

    // Buttons of each tab exclude only each other: a group key per tab that draws nothing.
    platform::GroupBox &MacOSXKinds;
    platform::GroupBox &WindowsKinds;

    platform::RadioButton &MacOSXNoneRadio;
    platform::RadioButton &MacOSXExecutableRadio;
    platform::RadioButton &MacOSXMessageRadio;
    platform::RadioButton &MacOSXTopicRadio;
    platform::RadioButton &MacOSXAppleEventRadio;
    platform::RadioButton &MacOSXAppleScriptRadio;
    platform::RadioButton &MacOSXQuickTimeRadio;
    platform::RadioButton &MacOSXClipboardRadio;
    platform::RadioButton &MacOSXURLRadio;
    platform::StaticText &MacOSXLabel1;
    platform::EditField &MacOSXEdit1;
    platform::StaticText &MacOSXLabel2;
    platform::EditField &MacOSXEdit2;
    platform::StaticText &MacOSXLabel3;
    platform::EditField &MacOSXEdit3;
    platform::StaticText &MacOSXLabel4;
    platform::EditField &MacOSXEdit4;
    platform::PushButton &PickOSXAppBtn;
    platform::PushButton &PickOSXDocBtn;

    platform::RadioButton &WindowsNoneRadio;
    platform::RadioButton &WindowsExecutableRadio;
    platform::RadioButton &WindowsMessageRadio;
    platform::RadioButton &WindowsTopicRadio;
    platform::RadioButton &WindowsComMethodRadio;
    platform::RadioButton &WindowsClipboardRadio;
    platform::RadioButton &WindowsURLRadio;
    platform::RadioButton &WindowsQuickTimeRadio;
    platform::StaticText &WindowsLabel1;
    platform::EditField &WindowsEdit1;
    platform::StaticText &WindowsLabel2;
    platform::EditField &WindowsEdit2;
    platform::StaticText &WindowsLabel3;
    platform::EditField &WindowsEdit3;
    platform::StaticText &WindowsLabel4;
    platform::EditField &WindowsEdit4;
    platform::PushButton &PickWindowsAppBtn;

private:
    struct Tab
    {
        std::array<platform::RadioButton *, 9> radios{}; // in the order the buttons are tested
        std::array<std::int32_t, 9> kinds{};
        int radioCount = 0;
        std::array<platform::StaticText *, 4> labels{};
        std::array<platform::EditField *, 4> fields{};
    };
    void CreateControls();
    void layOut(Variant variant);
    const Tab &tab(Variant variant) const { return variant == Variant::MacOSX ? m_macOSX : m_windows; }
    // The topic picker on a field: an empty or cancelled pick leaves it.
    void pickTopic(platform::EditField &field);

    HelpDocument &m_doc;
    Tab m_macOSX;
    Tab m_windows;
};
