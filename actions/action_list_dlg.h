#pragma once

#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>
#include <memory>

class ActionDlg;
class HelpDocument;

// The "Action List" window: the document's actions by title, added, edited and deleted in
// the document at once. Each row carries the slot of its action as its row tag, so two
// actions of equal titles stay two actions; slots are never renumbered.
class ActionListDlg : public platform::Window
{
public:
    explicit ActionListDlg(HelpDocument &doc);
    ~ActionListDlg() override;

    // Refills the list, one row per titled slot in slot order.
    void Draw();
    // Selects the row of slot when it has one, else the last row whose text is title (case
    // ignored); else none.
    void SelectAction(const QString &title, std::int32_t slot = 0);
    void EnableBtns();
    // The slot of the current row (the first selected); 0 for none.
    std::int32_t SelectedID() const;
    void AddBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    void DoneBtnClick();

    // The editor, made at the first Edit.
    ActionDlg &actionDlg();

    platform::ListBox &List;
    platform::PushButton &AddBtn;
    platform::PushButton &EditBtn;
    platform::PushButton &DeleteBtn;
    platform::PushButton &DoneBtn;
    platform::StaticText &StaticText1;

private:
    void CreateControls();
    // Moves slot n into the editor, runs it, and stores it back after OK.
    void editSlot(std::int32_t n);
    HelpDocument &m_doc;
    std::unique_ptr<ActionDlg> m_editor;
};

// Shows the action list modally with the action of slot (or, for slot 0, of title)
// selected. On return, when a row is current, title and slot name its action; otherwise
// both are left as they were.
void RunActionList(HelpDocument &doc, QString &title, std::int32_t &slot);
