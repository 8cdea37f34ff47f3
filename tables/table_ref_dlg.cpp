/*
 * Runs a modal dialog that turns a table number held as text into one chosen from a popup.
 * DoTableReference fills the popup, waits in runModal, then reads fBtnName to learn which button
 * hid the window. The list button calls m_openList while the dialog is still running and refills
 * the popup afterwards, so that it shows the document's tables as they are then.
 */
#include "tables/table_ref_dlg.h"

#include "foundation/text_helpers.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "tables/table_host.h"
#include "tables/table_slots.h"

namespace {

platform::PushButton &refButton(platform::Window &w, const char *name, const char *caption, int left, int width)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, 47, width, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::StaticText &refLabel(platform::Window &w)
{
    auto &l = w.add<platform::StaticText>(QStringLiteral("StaticText2"), 20, 14, 44, 20);
    l.setText(QStringLiteral("Table:"));
    return l;
}

} // namespace

// Members are initialised in the order the class declares them, so moving a declaration changes
// the order in which the controls are added.
TableRefDlg::TableRefDlg(TableHost &host, std::function<void(QString &, std::int32_t &)> openList)
    : platform::Window(Frame::MovableModal, QStringLiteral("Table Reference"), 441, 86),
      StaticText2(refLabel(*this)),
      OKBtn(refButton(*this, "OKBtn", "OK", 357, 69)),
      CancelBtn(refButton(*this, "CancelBtn", "Cancel", 276, 69)),
      TablePopup(add<platform::PopupMenu>(QStringLiteral("TablePopup"), 68, 15, 358, 20)),
      TableListBtn(refButton(*this, "TableListBtn", "Table List", 20, 80)),
      m_host(host),
      m_openList(std::move(openList))
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    TableListBtn.onAction = [this] { TableListBtn_Action(); };
}

void TableRefDlg::fillPopup(std::int32_t number)
{
    table_slots::fillRows(TablePopup, m_host.tableDocument());
    // For 0, or a number whose slot is free, rowOf gives -1 and no table is preselected.
    TablePopup.setListIndex(table_slots::rowOf(TablePopup, number));
}

bool TableRefDlg::DoTableReference(QString &s)
{
    const std::int32_t n = s.isEmpty() ? 0 : ViewConst::MyStrToInt(s);
    fillPopup(n);
    // The dialog is used again and again: an "OKBtn" left from the last run would otherwise pass
    // for an OK now.
    fBtnName.clear();
    setMenuBarVisible(true);
    platform::runModal(*this);
    if (!platform::equalsIgnoringCase(fBtnName, QStringLiteral("OKBtn")))
        return false;
    // The row's tag counts, not its position: with tables 1, 2 and 4, row 2 gives "4".
    s = QString::number(table_slots::rowNumber(TablePopup, TablePopup.listIndex()));
    return true;
}

void TableRefDlg::OKBtn_Action()
{
    hide();
    fBtnName = OKBtn.name();
}

void TableRefDlg::CancelBtn_Action()
{
    hide();
    fBtnName = CancelBtn.name();
}

void TableRefDlg::TableListBtn_Action() { TableListBtnClick(); }

void TableRefDlg::TableListBtnClick()
{
    // Local copies, which the callback may change; s is written only after OK, so Cancel still
    // drops a choice made in the list.
    QString title = TablePopup.text();
    std::int32_t number = table_slots::rowNumber(TablePopup, TablePopup.listIndex());
    m_openList(title, number);
    fillPopup(number);
}
