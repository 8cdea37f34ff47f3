#pragma once

#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class TableDefnDlg;
class TableHost;

// The "Table List" window: the document's tables by title, one row per table tagged with its
// number, so tables of equal titles are each themselves. Its changes reach the document at
// once. One window for the program's life: Done only hides it.
class TableListDlg : public platform::Window
{
public:
    TableListDlg(TableHost &host, TableDefnDlg &editor);

    void List_DoubleClick();
    void List_Change();
    void AddBtn_Action();
    void EditBtn_Action();
    void DeleteBtn_Action();
    void DoneBtn_Action();
    void CopyBtn_Action();

    // Adds a table in the first free slot (past the last when none is free), new or a copy of
    // table copyFrom, and opens the editor on it. With all slots in use it says so and
    // changes nothing.
    void AddTable(std::int32_t copyFrom);
    void Draw();
    // The row of table `number`; without one, the last row of that title; else no row.
    void SelectTable(std::int32_t number, const QString &title);
    void EnableBtns();
    std::int32_t SelectedID() const;
    void DeleteBtnClick();
    void EditBtnClick();
    void CopyBtnClick();

    platform::ListBox &List;
    platform::PushButton &AddBtn;
    platform::PushButton &EditBtn;
    platform::PushButton &DeleteBtn;
    platform::PushButton &DoneBtn;
    platform::PushButton &CopyBtn;

private:
    TableHost &m_host;
    TableDefnDlg &m_editor;
};
