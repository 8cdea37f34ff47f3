/*
 * Builds the table dialogs on demand and connects them: the list dialog is given the definition
 * dialog, and the reference dialog a callback into DoTableListDlg, so both ways to the list share
 * one window.
 */
#include "tables/table_windows.h"

#include "platform/modal.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_host.h"
#include "tables/table_list_dlg.h"
#include "tables/table_ref_dlg.h"
#include "tables/table_slots.h"

TableWindows::TableWindows(TableHost &host) : m_host(host) {}

// Defined here because unique_ptr needs the complete dialog types, which the header only declares.
TableWindows::~TableWindows() = default;

TableDefnDlg &TableWindows::tableDefnDlg()
{
    if (!m_defn)
        m_defn = std::make_unique<TableDefnDlg>(m_host);
    return *m_defn;
}

TableListDlg &TableWindows::tableListDlg()
{
    if (!m_list)
        m_list = std::make_unique<TableListDlg>(m_host, tableDefnDlg());
    return *m_list;
}

TableRefDlg &TableWindows::tableRefDlg()
{
    if (!m_ref)
        m_ref = std::make_unique<TableRefDlg>(
            m_host, [this](QString &title, std::int32_t &number) { DoTableListDlg(title, number); });
    return *m_ref;
}

void TableWindows::DoTableListDlg(QString &title, std::int32_t &number)
{
    TableListDlg &dlg = tableListDlg();
    dlg.Draw();
    dlg.SelectTable(number, title);
    dlg.EnableBtns();
    dlg.setMenuBarVisible(true);
    platform::runModal(dlg);
    // With 0 the caller's title and number stay as they were; otherwise the title is read afresh
    // from the document.
    if (const std::int32_t id = dlg.SelectedID()) {
        number = id;
        title = table_slots::title(m_host.tableDocument(), id);
    }
}

bool TableWindows::DoTableReference(QString &s) { return tableRefDlg().DoTableReference(s); }
