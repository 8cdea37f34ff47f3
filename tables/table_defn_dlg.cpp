/*
 * Builds the table window, connects its controls and handles the values that belong to the table
 * as a whole. Init copies the document's record into fEditTable and fills the controls while
 * fCtrlEnabled is off, then turns it on. From then on a change in a table control runs
 * SaveTableProperties, which writes the controls into the working copy and redraws the preview.
 * EnableBtns derives fSelectedRow and fSelectedCol from the two lists, so the lists have to be up
 * to date before it is called. Init must come before any editing, as there is no working copy
 * until then.
 */
#include "tables/table_defn_dlg.h"

#include "document/help_document.h"
#include "foundation/font_names.h"
#include "foundation/list_sorting.h"
#include "foundation/named_colors.h"
#include "foundation/text_helpers.h"
#include "platform/text_fit.h"
#include "platform/yield.h"
#include "tables/cell_property_dlg.h"
#include "tables/table_host.h"
#include "view/t_view.h"

#include <QStringList>

namespace {

using Dlg = platform::Window;

// Like the helpers below, it adds the control to the window and returns a reference, which the
// constructor binds to a member.
platform::StaticText &label(Dlg &w, const char *name, const char *text, int l, int t, int wd, int h = 20)
{
    auto &label = w.add<platform::StaticText>(QString::fromLatin1(name), l, t, wd, h);
    label.setText(QString::fromUtf8(text));
    return label;
}

// A maxLength of 0 leaves the field's own limit alone. Row height and column width pass 3, so 999
// is the largest number that fits.
platform::EditField &field(Dlg &w, const char *name, int l, int t, int wd, int h, int maxLength = 0)
{
    auto &f = w.add<platform::EditField>(QString::fromLatin1(name), l, t, wd, h);
    if (maxLength > 0)
        f.setMaxLength(maxLength);
    return f;
}

// An empty list makes a pop-up that is filled later: Init does so for the actions and the
// Macintosh fonts.
platform::PopupMenu &popup(Dlg &w, const char *name, int l, int t, int wd, const QStringList &rows)
{
    auto &popup = w.add<platform::PopupMenu>(QString::fromLatin1(name), l, t, wd, 20);
    for (const QString &row : rows)
        popup.addRow(row);
    return popup;
}

platform::PushButton &button(Dlg &w, const char *name, const char *caption, int l, int t, int wd)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), l, t, wd, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::CheckBox &box(Dlg &w, const char *name, const char *caption, int l, int t, int wd, int h = 20)
{
    auto &b = w.add<platform::CheckBox>(QString::fromLatin1(name), l, t, wd, h);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

// The table's alignment buttons stand in no box and pass null; the other radio buttons pass the
// group box they are placed in.
platform::RadioButton &radio(Dlg &w, const char *name, const char *caption, int l, int t, int wd,
                             const platform::GroupBox *group)
{
    auto &r = w.add<platform::RadioButton>(QString::fromLatin1(name), l, t, wd, 20, group);
    r.setCaption(QString::fromUtf8(caption));
    return r;
}

platform::GroupBox &group(Dlg &w, const char *name, const char *caption, int l, int t, int wd, int h)
{
    auto &g = w.add<platform::GroupBox>(QString::fromLatin1(name), l, t, wd, h);
    g.setCaption(QString::fromUtf8(caption));
    return g;
}

platform::ScrollBar &bar(Dlg &w, const char *name, int l, int t, int wd, int h)
{
    auto &b = w.add<platform::ScrollBar>(QString::fromLatin1(name), l, t, wd, h);
    b.setMaximum(100);
    b.setValue(0);
    b.setLineStep(10);
    b.setPageStep(100);
    return b;
}

// The first row is a word, not a number, so a row's text cannot be taken for a size without
// checking for it.
const QStringList kSizes{"Default", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28"};

// The extra first row shifts the colours by one against the other colour pop-ups: a colour at
// index 2 there is at index 3 here. An index from one must not be used in the other.
QStringList cellColors() { return QStringList{QStringLiteral("Background")} + GeneralLib::ColorNames(); }

} // namespace

// The members are references, so each has to be bound here. They are initialised in the order the
// header declares them, whatever the order of this list, and that is also the order in which the
// controls are added to the window. A group box must therefore be declared before the radio
// buttons that take its address. The window base is complete by then, which lets the helpers add
// controls to it.
TableDefnDlg::TableDefnDlg(TableHost &host)
    : platform::Window(Frame::MovableModal, QStringLiteral("Table Definition"), 748, 550),
      TableLabel(label(*this, "TableLabel", "Table:", 20, 14, 40)),
      TitleEdit(field(*this, "TitleEdit", 64, 13, 375, 21)),
      RowListBox(add<platform::ListBox>(QStringLiteral("RowListBox"), 20, 46, 100, 84)),
      ColumnListBox(add<platform::ListBox>(QStringLiteral("ColumnListBox"), 127, 46, 100, 84)),
      AddRowBtn(button(*this, "AddRowBtn", "Add Row", 239, 46, 84)),
      InsertRowBtn(button(*this, "InsertRowBtn", "Insert Row", 239, 78, 84)),
      DeleteRowBtn(button(*this, "DeleteRowBtn", "Delete Row", 239, 110, 84)),
      AddColumnBtn(button(*this, "AddColumnBtn", "Add Column", 335, 46, 104)),
      InsertColumnBtn(button(*this, "InsertColumnBtn", "Insert Column", 335, 78, 104)),
      DeleteColumnBtn(button(*this, "DeleteColumnBtn", "Delete Column", 335, 110, 104)),
      GroupBox1(group(*this, "GroupBox1", "Table Margins", 451, 8, 104, 142)),
      TopLabel(label(*this, "TopLabel", "Top:", 461, 38, 50)),
      TopMargin(field(*this, "TopMargin", 514, 37, 30, 21)),
      LeftLabel(label(*this, "LeftLabel", "Left:", 461, 65, 50)),
      LeftMargin(field(*this, "LeftMargin", 514, 64, 30, 21)),
      BottomLabel(label(*this, "BottomLabel", "Bottom:", 461, 93, 50)),
      BottomMargin(field(*this, "BottomMargin", 514, 92, 30, 21)),
      RightLabel(label(*this, "RightLabel", "Right:", 461, 119, 50)),
      RightMargin(field(*this, "RightMargin", 514, 118, 30, 21)),
      BackgroundLabel(label(*this, "BackgroundLabel", "Background:", 567, 14, 80)),
      BackgroundColorPopup(popup(*this, "BackgroundColorPopup", 650, 14, 80, GeneralLib::ColorNames())),
      BorderLabel(label(*this, "BorderLabel", "Border:", 567, 46, 80)),
      BorderColorPopup(popup(*this, "BorderColorPopup", 650, 46, 80, GeneralLib::ColorNames())),
      RowHeightLabel(label(*this, "RowHeightLabel", "Row Height:", 567, 73, 80)),
      RowHeightEdit(field(*this, "RowHeightEdit", 650, 72, 80, 22, 3)),
      AlignmentLabel(label(*this, "AlignmentLabel", "Alignment:", 567, 99, 80)),
      LeftRadio(radio(*this, "LeftRadio", "Left", 567, 119, 45, nullptr)),
      CenterRadio(radio(*this, "CenterRadio", "Center", 619, 119, 63, nullptr)),
      RightRadio(radio(*this, "RightRadio", "Right", 686, 119, 58, nullptr)),
      RowColGroupBox(group(*this, "RowColGroupBox", "Row X Column Y Properties", 20, 142, 710, 253)),
      ColumnWidthLabel(label(*this, "ColumnWidthLabel", "Column Width:", 36, 172, 88)),
      ColumnWidth(field(*this, "ColumnWidth", 127, 171, 39, 21, 3)),
      ActionLabel(label(*this, "ActionLabel", "Action:", 178, 172, 48)),
      ActionPopup(popup(*this, "ActionPopup", 229, 172, 108, {})),
      TextRadio(radio(*this, "TextRadio", "Text", 349, 172, 50, &RowColGroupBox)),
      PictureRadio(radio(*this, "PictureRadio", "Picture", 402, 172, 67, &RowColGroupBox)),
      Memo(add<platform::EditField>(QStringLiteral("Memo"), 36, 204, 471, 50, true)),
      GroupBox2(group(*this, "GroupBox2", "Cell Margins and Color", 520, 162, 194, 113)),
      CellTopLabel(label(*this, "CellTopLabel", "Top:", 530, 192, 38)),
      CellTopEdit(field(*this, "CellTopEdit", 571, 191, 38, 21)),
      CellLeftLabel(label(*this, "CellLeftLabel", "Left:", 530, 218, 38)),
      CellLeftEdit(field(*this, "CellLeftEdit", 571, 217, 38, 21)),
      CellBottomLabel(label(*this, "CellBottomLabel", "Bottom:", 614, 192, 48)),
      CellBottomEdit(field(*this, "CellBottomEdit", 663, 191, 38, 21)),
      CellRightLabel(label(*this, "CellRightLabel", "Right:", 614, 218, 48)),
      CellRightEdit(field(*this, "CellRightEdit", 663, 217, 38, 21)),
      CellColorLabel(label(*this, "CellColorLabel", "Color:", 530, 248, 44)),
      CellColorPopup(popup(*this, "CellColorPopup", 577, 247, 115, cellColors())),
      BoldCheckBox(box(*this, "BoldCheckBox", "Bold", 36, 279, 57)),
      WrapCheckBox(box(*this, "WrapCheckBox", "Wrap Lines", 141, 279, 92)),
      TextColorLabel(label(*this, "TextColorLabel", "Text Color:", 36, 311, 70)),
      TextColorPopup(popup(*this, "TextColorPopup", 141, 311, 86, GeneralLib::ColorNames())),
      MacintoshFontLabel(label(*this, "MacintoshFontLabel", "Macintosh Font:", 36, 337, 103)),
      MacintoshFontEdit(popup(*this, "MacintoshFontEdit", 141, 337, 86, {})),
      MacintoshSizeLabel(label(*this, "MacintoshSizeLabel", "Macintosh Size:", 36, 363, 103)),
      MacintoshSizeEdit(popup(*this, "MacintoshSizeEdit", 141, 363, 86, kSizes)),
      WindowsFontLabel(label(*this, "WindowsFontLabel", "Windows Font:", 239, 337, 93)),
      WindowsFontEdit(field(*this, "WindowsFontEdit", 335, 335, 95, 22)),
      WindowsSizeLabel(label(*this, "WindowsSizeLabel", "Windows Size:", 239, 363, 93)),
      WindowsSizeEdit(field(*this, "WindowsSizeEdit", 335, 362, 95, 22)),
      HorizontalJustificationGroupBox(
          group(*this, "HorizontalJustificationGroupBox", "Horizontal Justification", 239, 279, 191, 51)),
      HLeftRadio(radio(*this, "HLeftRadio", "Left", 249, 304, 47, &HorizontalJustificationGroupBox)),
      HCenterRadio(radio(*this, "HCenterRadio", "Center", 300, 304, 62, &HorizontalJustificationGroupBox)),
      HRightRadio(radio(*this, "HRightRadio", "Right", 364, 304, 56, &HorizontalJustificationGroupBox)),
      VerticalJustificationGroupBox(
          group(*this, "VerticalJustificationGroupBox", "Vertical Justification", 442, 279, 200, 52)),
      VTopRadio(radio(*this, "VTopRadio", "Top", 452, 304, 47, &VerticalJustificationGroupBox)),
      VCenterRadio(radio(*this, "VCenterRadio", "Center", 503, 304, 62, &VerticalJustificationGroupBox)),
      VBottomRadio(radio(*this, "VBottomRadio", "Bottom", 567, 304, 64, &VerticalJustificationGroupBox)),
      ImageBtn(button(*this, "ImageBtn", "Image", 654, 294, 60)),
      ImageStretchCheckBox(box(*this, "ImageStretchCheckBox", "Stretch", 654, 321, 64, 16)),
      CellPropertiesBtn(button(*this, "CellPropertiesBtn", "Cell Properties", 612, 362, 102)),
      TableImage(add<platform::Canvas>(QStringLiteral("TableImage"), 20, 407, PreviewWidth, PreviewHeight)),
      HorizontalScrollBar(bar(*this, "HorizontalScrollBar", 20, 531, 524, 16)),
      VerticalScrollBar(bar(*this, "VerticalScrollBar", 544, 407, 16, 123)),
      CancelBtn(button(*this, "CancelBtn", "Cancel", 579, 515, 69)),
      OKBtn(button(*this, "OKBtn", "OK", 661, 515, 69)),
      m_host(host)
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    // Comes after the font is set, because the room the label needs depends on it. The other
    // controls of the same line are passed along with the label.
    platform::growRowToText(ColumnWidthLabel, {&ColumnWidth, &ActionLabel, &ActionPopup, &TextRadio, &PictureRadio});
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    TableImage.setTakesFocus(false);
    // Connected last, so that nothing set up above can call a handler while fEditTable is still
    // null.
    bindEvents();
}

// Defined here because the header only declares TView and CellPropertyDlg; deleting them through
// their unique_ptr needs the full types.
TableDefnDlg::~TableDefnDlg() = default;

// The title and the alignment buttons have no handler: their values are picked up the next time
// SaveTableProperties runs, at the latest on OK.
void TableDefnDlg::bindEvents()
{
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    RowListBox.onChange = [this] {
        // The lists are also redrawn and selected by code. Without this test such a change would
        // count as a click, and save and load cells in the middle of an update.
        if (fCtrlEnabled)
            RowListBoxClick();
    };
    ColumnListBox.onChange = [this] {
        if (fCtrlEnabled)
            ColumnListBoxClick();
    };
    AddRowBtn.onAction = [this] { AddRowBtnClick(); };
    InsertRowBtn.onAction = [this] { InsertRowBtnClick(); };
    DeleteRowBtn.onAction = [this] { DeleteRowBtnClick(); };
    AddColumnBtn.onAction = [this] { AddColumnBtnClick(); };
    InsertColumnBtn.onAction = [this] { InsertColumnBtnClick(); };
    DeleteColumnBtn.onAction = [this] { DeleteColumnBtnClick(); };
    for (platform::EditField *f : {&TopMargin, &LeftMargin, &BottomMargin, &RightMargin})
        f->onTextChange = [this] { SaveTableProperties(); };
    BackgroundColorPopup.onChange = [this] { SaveTableProperties(); };
    BorderColorPopup.onChange = [this] { SaveTableProperties(); };
    RowHeightEdit.onTextChange = [this] { RowHeightEdit_TextChange(); };
    MacintoshFontEdit.onChange = [this] { MacintoshFontEdit_Change(); };
    MacintoshSizeEdit.onChange = [this] { MacintoshSizeEdit_Change(); };
    for (platform::EditField *f : {&ColumnWidth, &Memo, &CellTopEdit, &CellLeftEdit, &CellBottomEdit, &CellRightEdit})
        f->onTextChange = [this] { ColumnEditingChange(); };
    CellColorPopup.onChange = [this] { ColumnEditingChange(); };
    TextColorPopup.onChange = [this] { ColumnEditingChange(); };
    for (platform::CheckBox *b : {&BoldCheckBox, &WrapCheckBox, &ImageStretchCheckBox})
        b->onAction = [this] { ColumnEditingChange(); };
    for (platform::RadioButton *r : {&HLeftRadio, &HCenterRadio, &HRightRadio, &VTopRadio, &VCenterRadio, &VBottomRadio})
        r->onAction = [this] { ColumnEditingChange(); };
    TextRadio.onAction = [this] { TextRadioClick(); };
    PictureRadio.onAction = [this] { PictureRadioClick(); };
    ImageBtn.onAction = [this] { ImageBtnClick(); };
    CellPropertiesBtn.onAction = [this] { DoCellPropertiesBtnClick(); };
    TableImage.onMouseDown = [this](int x, int y) { return TableImage_MouseDown(x, y); };
    TableImage.onPaint = [this](platform::Graphics &) {
        // The canvas may be painted before the first Init, when there is no view yet.
        if (fTableView) {
            fTableView->refreshCanvas(0, 0, TableImage.width(), TableImage.height());
            fTableView->refreshBackground();
        }
    };
    HorizontalScrollBar.onValueChanged = [this] { HorizontalScrollBar_ValueChanged(); };
    VerticalScrollBar.onValueChanged = [this] { VerticalScrollBar_ValueChanged(); };
}

// Every call starts afresh with a new view and a new working copy, so edits dropped by Cancel do
// not come back. The table with this number must exist in the document.
void TableDefnDlg::Init(TableHost &host, std::int32_t tableID)
{
    fTableView = std::make_unique<TView>();
    // The page holds no picture of its own: the table's picture is a shape over it.
    fTableView->setPlainPage(true);
    fTableView->IView(&HorizontalScrollBar, &VerticalScrollBar, &TableImage, 100, 100);
    // Off while the controls are filled. SaveTableProperties reads all its controls at once, so an
    // event from the first margin would otherwise store the other margins before they are loaded.
    fCtrlEnabled = false;
    fHelpForm = &host;
    fTableID = tableID;
    HelpDocument &doc = host.tableDocument();
    // Copy allocates the record when given null; reset takes ownership of it and frees the working
    // copy of the table edited before.
    fEditTable.reset(doc.fTable[tableID]->Copy(nullptr));

    TitleEdit.setText(fEditTable->fTitle);
    TopMargin.setText(QString::number(fEditTable->fTopMargin));
    LeftMargin.setText(QString::number(fEditTable->fLeftMargin));
    BottomMargin.setText(QString::number(fEditTable->fBottomMargin));
    RightMargin.setText(QString::number(fEditTable->fRightMargin));
    BackgroundColorPopup.setListIndex(ViewConst::IndexOfPopup(BackgroundColorPopup, fEditTable->fBackgroundColor));
    BorderColorPopup.setListIndex(ViewConst::IndexOfPopup(BorderColorPopup, fEditTable->fBorderColor));
    // The alignment is stored as -2 for left, 1 for centre and -1 for right. Any other value turns
    // none of the three on.
    LeftRadio.setValue(fEditTable->fAlignment == -2);
    CenterRadio.setValue(fEditTable->fAlignment == 1);
    RightRadio.setValue(fEditTable->fAlignment == -1);

    // Each row carries its action's number: titles may repeat, or be "No Action".
    ActionPopup.deleteAllRows();
    ActionPopup.addRow(QStringLiteral("No Action"));
    ActionPopup.setRowTag(0, 0);
    // The limit keeps the index inside the titles even if the document's count is larger. Untitled
    // actions get no row, so row and number can differ: if action 2 has no title, action 3 stands
    // at index 2 with tag 3.
    for (std::int32_t i = 1; i <= std::min(doc.fActionCount, HelpDocument::MaxAction); ++i) {
        if (!doc.fActionTitle[i].isEmpty()) {
            ActionPopup.addRow(doc.fActionTitle[i]);
            ActionPopup.setRowTag(ActionPopup.listCount() - 1, i);
        }
        platform::yield();
    }
    GeneralLib::FillMacintoshFontPopup(MacintoshFontEdit);
    // Counted before the first cell is loaded, so that it covers the fixed fonts alone and not a
    // row added later for a stored value.
    m_fontRows = MacintoshFontEdit.listCount();

    DrawRowList();
    RowListBox.setListIndex(0);
    // Set before DrawColList, which lists the cells of this row. fSelectedCol follows from the
    // list in EnableBtns.
    fSelectedRow = 1;
    DrawColList();
    ColumnListBox.setListIndex(0);
    LoadCell(1, 1);
    EnableBtns();
    fCtrlEnabled = true;
}

// Goes by the lists' row counts, not the table's, so a caller that changes rows or cells must
// redraw the lists first. Besides the buttons it updates the selected row and cell and redraws the
// preview.
void TableDefnDlg::EnableBtns()
{
    AddRowBtn.setEnabled(RowListBox.listCount() < TableRec::MaxRows);
    InsertRowBtn.setEnabled(RowListBox.listCount() < TableRec::MaxRows);
    // Keeps at least one row, and the same test below at least one cell in the row, so that there
    // is something to select.
    DeleteRowBtn.setEnabled(RowListBox.listCount() > 1);
    AddColumnBtn.setEnabled(ColumnListBox.listCount() < TableRec::MaxColumns);
    InsertColumnBtn.setEnabled(ColumnListBox.listCount() < TableRec::MaxColumns);
    DeleteColumnBtn.setEnabled(ColumnListBox.listCount() > 1);
    // A negative index means that nothing is selected; the last entry is then taken. With 3 rows
    // that is index 2, and fSelectedRow becomes 3.
    if (RowListBox.listIndex() < 0)
        RowListBox.setListIndex(RowListBox.listCount() - 1);
    if (ColumnListBox.listIndex() < 0)
        ColumnListBox.setListIndex(ColumnListBox.listCount() - 1);
    // List indexes start at 0, while the table's rows and cells start at 1.
    fSelectedRow = RowListBox.listIndex() + 1;
    fSelectedCol = ColumnListBox.listIndex() + 1;
    DrawTable();
}

// Writes all the table-wide values whichever of them changed. The row height is not among them: it
// has its own handler.
void TableDefnDlg::SaveTableProperties()
{
    if (!fCtrlEnabled)
        return;
    TableRec &t = *fEditTable;
    t.fTitle = TitleEdit.text();
    t.fTopMargin = ViewConst::MyStrToInt(TopMargin.text());
    t.fLeftMargin = ViewConst::MyStrToInt(LeftMargin.text());
    t.fBottomMargin = ViewConst::MyStrToInt(BottomMargin.text());
    t.fRightMargin = ViewConst::MyStrToInt(RightMargin.text());
    // A colour no row shows stays as stored.
    if (BackgroundColorPopup.listIndex() >= 0)
        t.fBackgroundColor = BackgroundColorPopup.text();
    if (BorderColorPopup.listIndex() >= 0)
        t.fBorderColor = BorderColorPopup.text();
    // With none of the three on, the stored alignment stays, so a value that Init could not show
    // is kept.
    if (LeftRadio.value())
        t.fAlignment = -2;
    else if (CenterRadio.value())
        t.fAlignment = 1;
    else if (RightRadio.value())
        t.fAlignment = -1;
    DrawTable();
}

// Both saves come before the copy, so that what still stands only in the controls reaches the
// document too.
void TableDefnDlg::OkBtnClick()
{
    SaveTableProperties();
    SaveCell(RowListBox.listIndex() + 1, ColumnListBox.listIndex() + 1);
    HelpDocument &doc = fHelpForm->tableDocument();
    // Fills the record the document already holds instead of replacing it, so pointers to that
    // record stay valid. The working copy remains separate.
    fEditTable->Copy(doc.fTable[fTableID].get());
}

void TableDefnDlg::OKBtn_Action()
{
    hide();
    // Keeps the name of the button that closed the window, by which OK can be told from Cancel
    // after it is hidden.
    fBtnName = OKBtn.name();
    OkBtnClick();
}

// The document needs no undoing, as the edits went into the working copy. That copy stays in
// memory until the next Init replaces it.
void TableDefnDlg::CancelBtn_Action()
{
    hide();
    fBtnName = CancelBtn.name();
}

// Made on first use and then kept, so later calls return the same window and the reference holds
// as long as this dialog exists.
CellPropertyDlg &TableDefnDlg::cellPropertyDlg()
{
    if (!m_cellPropertyDlg)
        m_cellPropertyDlg = std::make_unique<CellPropertyDlg>();
    return *m_cellPropertyDlg;
}
