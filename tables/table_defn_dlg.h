#pragma once

#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/window.h"
#include "tables/table_rec.h"

#include <QString>
#include <cstdint>
#include <memory>

class CellPropertyDlg;
class TableHost;
class TView;

// The "Table Definition" window: one table edited on a working copy, the table values at the
// top, one cell at a time in the cell box (cell_editor.cpp), rows and cells
// (row_column_editing.cpp), a live preview (table_preview.cpp) and the copying of another
// cell's properties (cell_property_dlg.cpp). OK copies the working copy into the document's
// record; Cancel drops it. One window for the program's life.
class TableDefnDlg : public platform::Window
{
public:
    explicit TableDefnDlg(TableHost &host);
    ~TableDefnDlg() override;

    // Table values, with the window
    void Init(TableHost &host, std::int32_t tableID);
    void EnableBtns();
    void SaveTableProperties();
    void OkBtnClick();
    void OKBtn_Action();
    void CancelBtn_Action();

    // The cell editor
    void SetCellType(bool isPicture);
    void LoadCell(std::int32_t row, std::int32_t col);
    void SaveCell(std::int32_t row, std::int32_t col);
    void TextRadioClick();
    void PictureRadioClick();
    void ImageBtnClick();
    void ColumnEditingChange();
    void RowHeightEdit_TextChange();
    void MacintoshFontEdit_Change();
    void MacintoshSizeEdit_Change();

    // Rows and cells
    void DrawRowList();
    void DrawColList();
    void RowListBoxClick();
    void ColumnListBoxClick();
    void AddRowBtnClick();
    void InsertRowBtnClick();
    void DeleteRowBtnClick();
    void AddColumnBtnClick();
    void InsertColumnBtnClick();
    void DeleteColumnBtnClick();

    // The preview
    void DrawTable();
    // Puts the part of the picture that the scroll bars bring into the canvas on view.
    void drawPreviewArea();
    bool TableImage_MouseDown(std::int32_t x, std::int32_t y);
    void HorizontalScrollBar_ValueChanged();
    void VerticalScrollBar_ValueChanged();

    // Taking another cell's properties
    void DoCellPropertiesBtnClick();
    CellPropertyDlg &cellPropertyDlg();

    TableHost *fHelpForm = nullptr;
    std::int32_t fTableID = 0;
    std::unique_ptr<TableRec> fEditTable;
    std::int32_t fSelectedRow = 0;
    std::int32_t fSelectedCol = 0;
    bool fCtrlEnabled = false;
    std::unique_ptr<TView> fTableView;
    QString fBtnName;

    // Controls, in focus order.
    platform::StaticText &TableLabel;
    platform::EditField &TitleEdit;
    platform::ListBox &RowListBox;
    platform::ListBox &ColumnListBox;
    platform::PushButton &AddRowBtn;
    platform::PushButton &InsertRowBtn;
    platform::PushButton &DeleteRowBtn;
    platform::PushButton &AddColumnBtn;
    platform::PushButton &InsertColumnBtn;
    platform::PushButton &DeleteColumnBtn;
    platform::GroupBox &GroupBox1;
    platform::StaticText &TopLabel;
    platform::EditField &TopMargin;
    platform::StaticText &LeftLabel;
    platform::EditField &LeftMargin;
    platform::StaticText &BottomLabel;
    platform::EditField &BottomMargin;
    platform::StaticText &RightLabel;
    platform::EditField &RightMargin;
    platform::StaticText &BackgroundLabel;
    platform::PopupMenu &BackgroundColorPopup;
    platform::StaticText &BorderLabel;
    platform::PopupMenu &BorderColorPopup;
    platform::StaticText &RowHeightLabel;
    platform::EditField &RowHeightEdit;
    platform::StaticText &AlignmentLabel;
    platform::RadioButton &LeftRadio;
    platform::RadioButton &CenterRadio;
    platform::RadioButton &RightRadio;
    platform::GroupBox &RowColGroupBox;
    platform::StaticText &ColumnWidthLabel;
    platform::EditField &ColumnWidth;
    platform::StaticText &ActionLabel;
    platform::PopupMenu &ActionPopup;
    platform::RadioButton &TextRadio;
    platform::RadioButton &PictureRadio;
    platform::EditField &Memo;
    platform::GroupBox &GroupBox2;
    platform::StaticText &CellTopLabel;
    platform::EditField &CellTopEdit;
    platform::StaticText &CellLeftLabel;
    platform::EditField &CellLeftEdit;
    platform::StaticText &CellBottomLabel;
    platform::EditField &CellBottomEdit;
    platform::StaticText &CellRightLabel;
    platform::EditField &CellRightEdit;
    platform::StaticText &CellColorLabel;
    platform::PopupMenu &CellColorPopup;
    platform::CheckBox &BoldCheckBox;
    platform::CheckBox &WrapCheckBox;
    platform::StaticText &TextColorLabel;
    platform::PopupMenu &TextColorPopup;
    platform::StaticText &MacintoshFontLabel;
    platform::PopupMenu &MacintoshFontEdit;
    platform::StaticText &MacintoshSizeLabel;
    platform::PopupMenu &MacintoshSizeEdit;
    platform::StaticText &WindowsFontLabel;
    platform::EditField &WindowsFontEdit;
    platform::StaticText &WindowsSizeLabel;
    platform::EditField &WindowsSizeEdit;
    platform::GroupBox &HorizontalJustificationGroupBox;
    platform::RadioButton &HLeftRadio;
    platform::RadioButton &HCenterRadio;
    platform::RadioButton &HRightRadio;
    platform::GroupBox &VerticalJustificationGroupBox;
    platform::RadioButton &VTopRadio;
    platform::RadioButton &VCenterRadio;
    platform::RadioButton &VBottomRadio;
    platform::PushButton &ImageBtn;
    platform::CheckBox &ImageStretchCheckBox;
    platform::PushButton &CellPropertiesBtn;
    platform::Canvas &TableImage;
    platform::ScrollBar &HorizontalScrollBar;
    platform::ScrollBar &VerticalScrollBar;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

    // The largest preview; a smaller picture shrinks the canvas to its size.
    static constexpr std::int32_t PreviewWidth = 524;
    static constexpr std::int32_t PreviewHeight = 123;

private:
    // After a change of rows: the selected row in the list and its first cell in the fields.
    void showSelectedRow();
    // After a change of the row's cells: that cell selected and in the fields.
    void showCell(std::int32_t col);
    void bindEvents();
    // Rows of the pop-ups that list fixed values; a row past them holds a stored value that
    // none of them shows, so that visiting a cell keeps it.
    void showStoredValue(platform::PopupMenu &popup, int fixedRows, const QString &value, bool orDefault);

    TableHost &m_host;
    int m_fontRows = 0;
    std::unique_ptr<CellPropertyDlg> m_cellPropertyDlg;
};
