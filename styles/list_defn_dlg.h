#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

// The "List Item Definition" dialog: the bullet, the colours, the three texts with their
// colour, bold and italic, and the blank lines of one list item. It only shows controls and
// remembers which button dismissed it; DoListDefinition fills and reads it.
class ListDefnDlg : public platform::Window
{
public:
    ListDefnDlg();

    void OKBtn_Action();
    void CancelBtn_Action();

    QString fBtnName;

    // In tab order.
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::EditField &Text1Edit;
    platform::RadioButton &NoneRadio;
    platform::RadioButton &DotRadio;
    platform::RadioButton &BoxRadio;
    platform::PopupMenu &BulletColorPopup;
    platform::StaticText &StaticText1;
    platform::EditField &Text2Edit;
    platform::CheckBox &Bold1CheckBox;
    platform::CheckBox &Italic1CheckBox;
    platform::PopupMenu &Color1Popup;
    platform::CheckBox &Bold2CheckBox;
    platform::CheckBox &Italic2CheckBox;
    platform::PopupMenu &Color2Popup;
    platform::EditField &Text3Edit;
    platform::CheckBox &Bold3CheckBox;
    platform::CheckBox &Italic3CheckBox;
    platform::PopupMenu &Color3Popup;
    platform::RadioButton &BarRadio;
    platform::RadioButton &PlusRadio;
    platform::RadioButton &CheckRadio;
    platform::CheckBox &LeadingBlankCheckBox;
    platform::CheckBox &TrailingBlankCheckBox;
    platform::CheckBox &InsideBlankCheckBox;
    platform::PopupMenu &BackgroundColorPopup;
    platform::StaticText &StaticText2;
};

// Shows the dialog on a list-item definition, or on the remembered style when the
// definition is empty. OK: true, the definition is the one the controls make and the
// remembered style is it without its three texts. Cancel: false, nothing changes.
bool DoListDefinition(ListDefnDlg &dialog, QString &definition, QString &rememberedStyle);
