#pragma once

#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>
#include <functional>

class TableHost;

// The "Table Reference" dialog: picks the table a table tag names, by title; each row
// carries its table's number. One dialog for the program's life.
class TableRefDlg : public platform::Window
{
public:
    // openList shows the table list with a table preselected (number, else title) and
    // gives back the one selected there.
    TableRefDlg(TableHost &host, std::function<void(QString &title, std::int32_t &number)> openList);

    // The dialog's whole use: s read as a table number to preselect; true on OK with s the
    // chosen table's number ("0" for none), false on Cancel with s unchanged.
    bool DoTableReference(QString &s);

    void OKBtn_Action();
    void CancelBtn_Action();
    void TableListBtn_Action();
    void TableListBtnClick();

    QString fBtnName;

    // In focus order.
    platform::StaticText &StaticText2;
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::PopupMenu &TablePopup;
    platform::PushButton &TableListBtn;

private:
    void fillPopup(std::int32_t number);
    TableHost &m_host;
    std::function<void(QString &, std::int32_t &)> m_openList;
};
