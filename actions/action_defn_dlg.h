#pragma once

#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class ActionListOpener;
class HelpDocument;

// The "Action Definition" dialog: the display text of an action tag and the action it runs,
// chosen by title; its "Action List" button visits the list. Each pop-up row carries its
// action's slot as its row tag.
class ActionDefnDlg : public platform::Window
{
public:
    ActionDefnDlg(HelpDocument &doc, ActionListOpener &opener);

    void OKBtn_Action();
    void CancelBtn_Action();
    void ActionListBtn_Action();
    void ActionListBtnClick();

    // The titled slots in slot order.
    void fillActionPopup();
    // Selects the row of slot; none when slot has no row.
    void selectSlot(std::int32_t slot);
    // The slot of the selected row; 0 for none.
    std::int32_t selectedSlot() const;

    // "OKBtn" or "CancelBtn": the button that closed the dialog.
    QString fBtnName;

    platform::StaticText &StaticText1;
    platform::EditField &TextEdit;
    platform::StaticText &StaticText2;
    platform::PopupMenu &ActionPopup;
    platform::PushButton &ActionListBtn;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

private:
    void CreateControls();
    HelpDocument &m_doc;
    ActionListOpener &fHelpForm;
};

// Edits the bracket text of an action tag in the dialog: true with s rewritten as
// "display//number" after OK, false with s as it was after Cancel.
bool RunActionReference(HelpDocument &doc, ActionListOpener &opener, QString &s);
