// The cell box of the table editor: one cell of the working copy shown in its controls and
// stored back from them. Visiting a cell stores what it held: a stored font, size or colour
// that no pop-up row names shows as one extra row of its own, and an action that no row
// carries is kept.
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "foundation/list_sorting.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_host.h"
#include "tables/table_slots.h"

#include <algorithm>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kBar = QStringLiteral("|");

// How many rows each pop-up has before any extra one. showStoredValue deletes whatever lies
// beyond, so a count must change together with the pop-up's own rows.
constexpr int kSizeRows = 14;
constexpr int kCellColorRows = 24;
constexpr int kTextColorRows = 23;

} // namespace

// Selects the row that names value, adding one at the end when none does. SaveCell reads the
// pop-up's text back, so an unlisted value survives a visit to the cell.
void TableDefnDlg::showStoredValue(platform::PopupMenu &popup, int fixedRows, const QString &value, bool orDefault)
{
    // Drops the extra row left by an earlier cell, so that they don't pile up: with 14 fixed rows
    // and 15 present, row 14 goes.
    while (popup.listCount() > fixedRows)
        popup.removeRow(popup.listCount() - 1);
    int row = ViewConst::IndexOfPopup(popup, value);
    // With orDefault set, row 0 stands for "Default" in any letter case, even if its own caption
    // did not match.
    if (row < 0 && orDefault && platform::equalsIgnoringCase(value, kDefault))
        row = 0;
    if (row < 0) {
        popup.addRow(value);
        row = popup.listCount() - 1;
    }
    popup.setListIndex(row);
}

// The change handlers store the whole cell from the controls, so fCtrlEnabled should be false
// during a load: a handler running midway would write a mixture of the previous cell and this one
// into the table.
void TableDefnDlg::LoadCell(std::int32_t row, std::int32_t col)
{
    const TableRec &t = *fEditTable;
    RowColGroupBox.setCaption(QStringLiteral("Row %1 Column %2 Properties").arg(row).arg(col));
    RowHeightEdit.setText(QString::number(t.fRowRowHeight[row]));
    ColumnWidth.setText(QString::number(t.fRowColColumnWidth(row, col)));
    // The row of the cell's own action number; none when no row carries it.
    ActionPopup.setListIndex(table_slots::rowOf(ActionPopup, t.fRowColActionID(row, col)));
    // Action 0 is shown as the first row, whatever number that row carries.
    if (t.fRowColActionID(row, col) == 0)
        ActionPopup.setListIndex(0);
    ImageStretchCheckBox.setValue(t.fRowColImageStretch(row, col));
    TextRadio.setValue(!t.fRowColIsPicture(row, col));
    PictureRadio.setValue(t.fRowColIsPicture(row, col));
    BoldCheckBox.setValue(t.fRowColBold(row, col));
    WrapCheckBox.setValue(t.fRowColWrapLines(row, col));
    showStoredValue(CellColorPopup, kCellColorRows, t.fRowColCellColor(row, col), false);
    showStoredValue(TextColorPopup, kTextColorRows, t.fRowColTextColor(row, col), false);
    // The two justification codes are not parallel: -2 is left here but bottom below, and -1 is
    // right here but top below. Only 1, the centre, means the same in both.
    const std::int32_t h = t.fRowColHorizontalJustification(row, col);
    HLeftRadio.setValue(h == -2);
    HCenterRadio.setValue(h == 1);
    HRightRadio.setValue(h == -1);
    const std::int32_t v = t.fRowColVerticalJustification(row, col);
    VTopRadio.setValue(v == -1);
    VCenterRadio.setValue(v == 1);
    VBottomRadio.setValue(v == -2);
    // Each "|" of the stored text becomes a line break in the memo, so "a|b" is edited as two
    // lines.
    Memo.setText(ViewConst::ReplaceCh1WithCh2(t.fRowColText(row, col), kBar, ViewConst::gCR));
    showStoredValue(MacintoshFontEdit, m_fontRows, t.fRowColMacintoshFont(row, col), true);
    WindowsFontEdit.setText(t.fRowColWindowsFont(row, col));
    const std::int32_t size = t.fRowColMacintoshSize(row, col);
    // A stored size of 0 means the default and is shown as that word; SaveCell turns the word back
    // into 0.
    showStoredValue(MacintoshSizeEdit, kSizeRows, size == 0 ? kDefault : QString::number(size), true);
    const std::int32_t windowsSize = t.fRowColWindowsSize(row, col);
    WindowsSizeEdit.setText(windowsSize == 0 ? kDefault : QString::number(windowsSize));
    CellTopEdit.setText(QString::number(t.fRowColCellMarginTop(row, col)));
    CellLeftEdit.setText(QString::number(t.fRowColCellMarginLeft(row, col)));
    CellBottomEdit.setText(QString::number(t.fRowColCellMarginBottom(row, col)));
    CellRightEdit.setText(QString::number(t.fRowColCellMarginRight(row, col)));
    SetCellType(t.fRowColIsPicture(row, col));
    // A picture cell has its memo hidden by SetCellType, so only a text cell takes the focus.
    if (!t.fRowColIsPicture(row, col))
        Memo.setFocus();
}

// Writes the controls into the given cell of the working copy. They must still show that cell, so
// a caller saves before loading another one. The picture number has no control to read and is not
// touched here; ImageBtnClick sets it directly. The height belongs to the row and so changes for
// all its cells.
void TableDefnDlg::SaveCell(std::int32_t row, std::int32_t col)
{
    TableRec &t = *fEditTable;
    t.fRowRowHeight[row] = ViewConst::MyStrToInt(RowHeightEdit.text());
    t.fRowColColumnWidth(row, col) = ViewConst::MyStrToInt(ColumnWidth.text());
    if (ActionPopup.listIndex() >= 0)
        t.fRowColActionID(row, col) = table_slots::rowNumber(ActionPopup, ActionPopup.listIndex());
    t.fRowColIsPicture(row, col) = PictureRadio.value();
    t.fRowColImageStretch(row, col) = ImageStretchCheckBox.value();
    t.fRowColBold(row, col) = BoldCheckBox.value();
    t.fRowColWrapLines(row, col) = WrapCheckBox.value();
    // With no row selected there is no colour to read, and the stored one stays.
    if (CellColorPopup.listIndex() >= 0)
        t.fRowColCellColor(row, col) = CellColorPopup.text();
    if (TextColorPopup.listIndex() >= 0)
        t.fRowColTextColor(row, col) = TextColorPopup.text();
    t.fRowColHorizontalJustification(row, col) = HLeftRadio.value() ? -2 : HCenterRadio.value() ? 1 : -1;
    t.fRowColVerticalJustification(row, col) = VTopRadio.value() ? -1 : VCenterRadio.value() ? 1 : -2;
    // The memo shows a line break of the text's own as it shows "|": a text the author left
    // as it was shown stays as stored.
    const QString text = Memo.text();
    if (text != ViewConst::ReplaceCh1WithCh2(t.fRowColText(row, col), kBar, ViewConst::gCR))
        t.fRowColText(row, col) = ViewConst::ReplaceCh1WithCh2(text, ViewConst::gCR, kBar);
    t.fRowColMacintoshFont(row, col) = MacintoshFontEdit.text();
    t.fRowColWindowsFont(row, col) = WindowsFontEdit.text();
    const QString size = MacintoshSizeEdit.text();
    t.fRowColMacintoshSize(row, col) = platform::equalsIgnoringCase(size, kDefault) ? 0 : ViewConst::MyStrToInt(size);
    const QString windowsSize = WindowsSizeEdit.text();
    t.fRowColWindowsSize(row, col) =
        platform::equalsIgnoringCase(windowsSize, kDefault) ? 0 : ViewConst::MyStrToInt(windowsSize);
    t.fRowColCellMarginTop(row, col) = ViewConst::MyStrToInt(CellTopEdit.text());
    t.fRowColCellMarginLeft(row, col) = ViewConst::MyStrToInt(CellLeftEdit.text());
    t.fRowColCellMarginBottom(row, col) = ViewConst::MyStrToInt(CellBottomEdit.text());
    t.fRowColCellMarginRight(row, col) = ViewConst::MyStrToInt(CellRightEdit.text());
}

// Changes visibility only. The hidden controls keep their values and SaveCell still reads them, so
// a cell switched to a picture and back has its text, font and justification as before.
void TableDefnDlg::SetCellType(bool isPicture)
{
    ImageBtn.setVisible(isPicture);
    ImageStretchCheckBox.setVisible(isPicture);
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &Memo, &BoldCheckBox, &WrapCheckBox, &TextColorLabel, &TextColorPopup, &HorizontalJustificationGroupBox,
             &HLeftRadio, &HCenterRadio, &HRightRadio, &VerticalJustificationGroupBox, &VTopRadio, &VCenterRadio,
             &VBottomRadio, &WindowsFontLabel, &WindowsFontEdit, &WindowsSizeLabel, &WindowsSizeEdit,
             &MacintoshFontLabel, &MacintoshFontEdit, &MacintoshSizeLabel, &MacintoshSizeEdit})
        c->setVisible(!isPicture);
}

// SaveCell takes the new kind from PictureRadio, not from the argument given to SetCellType, so
// the radio buttons must already have changed when this runs.
void TableDefnDlg::TextRadioClick()
{
    if (!fCtrlEnabled)
        return;
    SetCellType(false);
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}

void TableDefnDlg::PictureRadioClick()
{
    if (!fCtrlEnabled)
        return;
    SetCellType(true);
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}

void TableDefnDlg::ImageBtnClick()
{
    // The present picture is passed in, and a result of 0 leaves it in place. The number goes
    // straight into the table because SaveCell does not store it.
    const std::int32_t chosen = fHelpForm->pickLibraryPicture(fEditTable->fRowColImageID(fSelectedRow, fSelectedCol));
    if (chosen != 0)
        fEditTable->fRowColImageID(fSelectedRow, fSelectedCol) = chosen;
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}

// Stores every control of the cell, not just the width, which is why the row height can share it.
void TableDefnDlg::ColumnEditingChange()
{
    if (!fCtrlEnabled)
        return;
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}

void TableDefnDlg::RowHeightEdit_TextChange() { ColumnEditingChange(); }

void TableDefnDlg::MacintoshFontEdit_Change()
{
    if (!fCtrlEnabled)
        return;
    // A new Macintosh font also replaces the Windows one, and must do so before SaveCell reads
    // both fields. The guard above keeps a load from doing this, so a cell stored with two
    // different fonts still shows both.
    WindowsFontEdit.setText(MacintoshFontEdit.text());
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}

void TableDefnDlg::MacintoshSizeEdit_Change()
{
    if (!fCtrlEnabled)
        return;
    // The size follows the same rule as the font; "Default" is copied as a word and stored as 0
    // for both.
    WindowsSizeEdit.setText(MacintoshSizeEdit.text());
    SaveCell(fSelectedRow, fSelectedCol);
    DrawTable();
}
