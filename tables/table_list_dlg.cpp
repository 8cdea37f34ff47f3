/*
 * Shows the document's tables in a list box and turns the buttons into changes of its table slots.
 * The actions take the document from the host each time they run and find their table through
 * SelectedID, where 0 stands for no table. Add and Copy both go through AddTable, which fills a
 * slot, redraws the list, selects the new row and then opens the modal editor by way of
 * EditBtnClick. Since that last step works on the selected row, the selection must be set first.
 */
#include "tables/table_list_dlg.h"

#include "foundation/error_report.h"
#include "foundation/list_sorting.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_host.h"
#include "tables/table_slots.h"

namespace {

platform::PushButton &listButton(platform::Window &w, const char *name, const char *caption, int left, int width)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, 315, width, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

} // namespace

// The controls are created in the order the header declares them, not the order on screen. The
// list starts unfilled, so Draw has to be called before the window is of use. host and editor are
// kept as references and must outlive it.
TableListDlg::TableListDlg(TableHost &host, TableDefnDlg &editor)
    : platform::Window(Frame::MovableModal, QStringLiteral("Table List"), 528, 355),
      List(add<platform::ListBox>(QStringLiteral("List"), 21, 19, 488, 284)),
      AddBtn(listButton(*this, "AddBtn", "Add", 21, 60)),
      EditBtn(listButton(*this, "EditBtn", "Edit", 93, 60)),
      DeleteBtn(listButton(*this, "DeleteBtn", "Delete", 237, 60)),
      DoneBtn(listButton(*this, "DoneBtn", "Done", 440, 69)),
      CopyBtn(listButton(*this, "CopyBtn", "Copy", 165, 60)),
      m_host(host),
      m_editor(editor)
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    DoneBtn.setDefault(true);
    setEscapeCloses(&DoneBtn);
    List.onDoubleClick = [this] { List_DoubleClick(); };
    List.onChange = [this] { List_Change(); };
    AddBtn.onAction = [this] { AddBtn_Action(); };
    EditBtn.onAction = [this] { EditBtn_Action(); };
    DeleteBtn.onAction = [this] { DeleteBtn_Action(); };
    DoneBtn.onAction = [this] { DoneBtn_Action(); };
    CopyBtn.onAction = [this] { CopyBtn_Action(); };
}

void TableListDlg::List_DoubleClick()
{
    // The buttons are brought up to date first; the check then ignores a double-click that leaves
    // no table selected.
    EnableBtns();
    if (SelectedID() != 0)
        EditBtnClick();
}

void TableListDlg::List_Change() { EnableBtns(); }
void TableListDlg::AddBtn_Action() { AddTable(0); }
void TableListDlg::EditBtn_Action() { EditBtnClick(); }
void TableListDlg::DeleteBtn_Action() { DeleteBtnClick(); }
void TableListDlg::DoneBtn_Action() { hide(); }
void TableListDlg::CopyBtn_Action() { CopyBtnClick(); }

void TableListDlg::Draw() { table_slots::fillRows(List, m_host.tableDocument()); }

void TableListDlg::SelectTable(std::int32_t number, const QString &title)
{
    const int row = table_slots::rowOf(List, number);
    List.setListIndex(row >= 0 ? row : ViewConst::IndexOfListBox(&List, title));
}

void TableListDlg::EnableBtns()
{
    const bool selected = SelectedID() != 0;
    EditBtn.setEnabled(selected);
    CopyBtn.setEnabled(selected);
    DeleteBtn.setEnabled(selected);
}

std::int32_t TableListDlg::SelectedID() const { return table_slots::rowNumber(List, List.listIndex()); }

void TableListDlg::AddTable(std::int32_t copyFrom)
{
    HelpDocument &doc = m_host.tableDocument();
    std::int32_t n = 0;
    // Stops at the lowest free slot: with five tables and slot 3 empty, n becomes 3. With none
    // empty n stays 0, and the count grows below to give slot 6.
    for (std::int32_t i = 1; i <= std::min(doc.fTableCount, HelpDocument::MaxTables) && n == 0; ++i) {
        if (!table_slots::table(doc, i))
            n = i;
        platform::yield();
    }
    if (n == 0) {
        if (doc.fTableCount >= HelpDocument::MaxTables) {
            GeneralConst::gErrorString =
                QStringLiteral("TOO MANY TABLES.  The document holds at most 1000 tables.");
            GeneralConst::gConflictType = -1;
            GeneralLib::PoseInfoDialog();
            return;
        }
        n = ++doc.fTableCount;
    }
    if (copyFrom == 0) {
        doc.fTable[n] = std::make_unique<TableRec>();
        doc.fTable[n]->Init(n, 1, 1, 4);
    } else {
        // Copy is handed the record already in the slot, or null. Only an empty slot takes
        // ownership of the returned pointer. copyFrom must name a filled slot, as it is followed
        // unchecked.
        TableRec *copy = doc.fTable[copyFrom]->Copy(doc.fTable[n].get());
        if (!doc.fTable[n])
            doc.fTable[n].reset(copy);
        doc.fTable[n]->fTitle = QStringLiteral("Copy of ") + doc.fTable[n]->fTitle;
    }
    // The row has to exist before rowOf can find it.
    Draw();
    List.setListIndex(table_slots::rowOf(List, n));
    EnableBtns();
    EditBtnClick();
}

// Deleting empties the title but leaves the record in its slot and the count as it was, so no
// other table changes its number.
void TableListDlg::DeleteBtnClick()
{
    if (!ViewConst::YesNoDialog(10027))
        return;
    if (TableRec *rec = table_slots::table(m_host.tableDocument(), SelectedID()))
        rec->fTitle.clear();
    // Deselected before the rows are rebuilt, so the old index can't end up on another table.
    List.setListIndex(-1);
    Draw();
    EnableBtns();
}

void TableListDlg::EditBtnClick()
{
    const std::int32_t id = SelectedID();
    if (id == 0)
        return;
    m_editor.Init(m_host, id);
    // The editor window is reused, so a button name left from its last run could otherwise pass
    // for OK.
    m_editor.fBtnName.clear();
    m_editor.setMenuBarVisible(true);
    platform::runModal(m_editor);
    // Any other way of closing leaves title and row alone, and a table just added by AddTable
    // stays in its slot.
    if (platform::equalsIgnoringCase(m_editor.fBtnName, QStringLiteral("OKBtn"))) {
        const QString title = m_editor.TitleEdit.text();
        m_host.tableDocument().fTable[id]->fTitle = title;
        List.setCell(List.listIndex(), 0, title);
    }
}

// Without a selection this would pass 0 and add a new table; EnableBtns keeps the button disabled
// then.
void TableListDlg::CopyBtnClick() { AddTable(SelectedID()); }
