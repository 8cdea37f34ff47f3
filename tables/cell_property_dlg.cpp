/*
 * Copies the properties of one table cell, picked from a list, onto the selected cell. The dialog
 * class only builds its controls and notes which button hid it; the table editor fills it, runs it
 * modally and acts on the noted name afterwards. The chosen list position is turned back into a
 * row and column by walking the table in the order that filled the list.
 */
#include "tables/cell_property_dlg.h"

#include "foundation/app_options.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_host.h"

namespace {

platform::CheckBox &propertyBox(platform::Window &w, const char *name, const char *caption, int top)
{
    auto &b = w.add<platform::CheckBox>(QString::fromLatin1(name), 221, top, 128, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::PushButton &propertyButton(platform::Window &w, const char *name, const char *caption, int left)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, 255, 69, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

} // namespace

CellPropertyDlg::CellPropertyDlg()
    : platform::Window(Frame::MovableModal, QStringLiteral("Get Properties From"), 391, 288),
      RowColListBox(add<platform::ListBox>(QStringLiteral("RowColListBox"), 20, 14, 189, 254)),
      ExcludeActionCheckBox(propertyBox(*this, "ExcludeActionCheckBox", "Exclude Action", 14)),
      ExcludeTextCheckBox(propertyBox(*this, "ExcludeTextCheckBox", "Exclude Text", 39)),
      ExcludePictureCheckBox(propertyBox(*this, "ExcludePictureCheckBox", "Exclude Picture", 65)),
      CancelBtn(propertyButton(*this, "CancelBtn", "Cancel", 221)),
      OKBtn(propertyButton(*this, "OKBtn", "OK", 302))
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    RowColListBox.onDoubleClick = [this] { RowColListBox_DoubleClick(); };
}

void CellPropertyDlg::OKBtn_Action()
{
    fBtnName = OKBtn.name();
    hide();
}

void CellPropertyDlg::CancelBtn_Action()
{
    fBtnName = CancelBtn.name();
    hide();
}

// Notes the OK button's name, so that the caller takes a double-click on a cell as OK.
void CellPropertyDlg::RowColListBox_DoubleClick()
{
    fBtnName = OKBtn.name();
    hide();
}

void TableDefnDlg::DoCellPropertiesBtnClick()
{
    CellPropertyDlg &dlg = cellPropertyDlg();
    TableRec &t = *fEditTable;
    dlg.RowColListBox.deleteAllRows();
    for (std::int32_t r = 1; r <= t.rowsInUse(); ++r) {
        for (std::int32_t c = 1; c <= t.cellsInUse(r); ++c) {
            dlg.RowColListBox.addRow(QStringLiteral("Row %1 Column %2").arg(r).arg(c));
            platform::yield();
        }
        platform::yield();
    }
    dlg.RowColListBox.setListIndex(0);
    AppOptions &options = fHelpForm->tablePreferences();
    dlg.ExcludeActionCheckBox.setValue(options.CopyCellExcludeAction);
    dlg.ExcludeTextCheckBox.setValue(options.CopyCellExcludeText);
    dlg.ExcludePictureCheckBox.setValue(options.CopyCellExcludePicture);
    // The dialog is reused, so an "OKBtn" left from the last time would count as an answer if it
    // closed without either button.
    dlg.fBtnName.clear();
    dlg.setMenuBarVisible(true);
    platform::runModal(dlg);
    if (!platform::equalsIgnoringCase(dlg.fBtnName, QStringLiteral("OKBtn")))
        return;
    // The three choices become preferences only after OK, and are offered again the next time.
    options.CopyCellExcludeAction = dlg.ExcludeActionCheckBox.value();
    options.CopyCellExcludeText = dlg.ExcludeTextCheckBox.value();
    options.CopyCellExcludePicture = dlg.ExcludePictureCheckBox.value();
    int n = dlg.RowColListBox.listIndex();
    if (n < 0)
        return;
    // Row 0 means not found yet, as rows count from 1. With rows of 3 and 2 cells and n = 4, row 1
    // is passed and n becomes 1; that is below 2, so the source is row 2, column 2.
    std::int32_t sourceRow = 0;
    std::int32_t sourceCol = 0;
    for (std::int32_t r = 1; r <= t.rowsInUse() && sourceRow == 0; ++r) {
        if (n < t.cellsInUse(r)) {
            sourceRow = r;
            sourceCol = n + 1;
        } else {
            n -= t.cellsInUse(r);
        }
        platform::yield();
    }
    if (sourceRow == 0)
        return;
    // Read before CopyCol overwrites the selected cell; the excluded ones are put back after it.
    const std::int32_t action = t.fRowColActionID(fSelectedRow, fSelectedCol);
    const QString text = t.fRowColText(fSelectedRow, fSelectedCol);
    const std::int32_t picture = t.fRowColImageID(fSelectedRow, fSelectedCol);
    t.CopyCol(sourceRow, fSelectedRow, sourceCol, fSelectedCol);
    if (options.CopyCellExcludeAction)
        t.fRowColActionID(fSelectedRow, fSelectedCol) = action;
    if (options.CopyCellExcludeText)
        t.fRowColText(fSelectedRow, fSelectedCol) = text;
    if (options.CopyCellExcludePicture)
        t.fRowColImageID(fSelectedRow, fSelectedCol) = picture;
    // Keeps the change handlers from saving while LoadCell is still filling the controls, which
    // would overwrite the properties just copied.
    fCtrlEnabled = false;
    LoadCell(fSelectedRow, fSelectedCol);
    fCtrlEnabled = true;
    DrawTable();
}
