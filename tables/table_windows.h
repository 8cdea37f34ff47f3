#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class TableDefnDlg;
class TableHost;
class TableListDlg;
class TableRefDlg;

// The table windows of one main window, each made on first use and kept for its life.
class TableWindows
{
public:
    explicit TableWindows(TableHost &host);
    ~TableWindows();

    // The table list with table `number` selected (else the last of that title); when it
    // closes on a table, title and number are that table's.
    void DoTableListDlg(QString &title, std::int32_t &number);
    // The table reference dialog on a table tag's text; see TableRefDlg::DoTableReference.
    bool DoTableReference(QString &s);

    TableListDlg &tableListDlg();
    TableRefDlg &tableRefDlg();
    TableDefnDlg &tableDefnDlg();

private:
    TableHost &m_host;
    std::unique_ptr<TableDefnDlg> m_defn;
    std::unique_ptr<TableListDlg> m_list;
    std::unique_ptr<TableRefDlg> m_ref;
};
