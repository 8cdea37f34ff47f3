#pragma once

#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// The "Hotspot" editor of one image tag: its picture fitted into a 200 x 200 canvas, one
// list row per hot spot ("top,left,bottom,right,action title"), the selected one's edges
// typed and its action chosen, outlined on the picture. The rows are the working copy; OK
// turns them back into the hot-spot list, rows without an action dropped. Made anew for
// each use; it reads the document and never changes it.
class THotspotDlg : public platform::Window
{
public:
    explicit THotspotDlg(const HelpDocument &doc);

    void Init(std::int32_t pictureID, const QString &list);
    void LoadHotspot();
    void AddBtn_Action();
    void DeleteBtn_Action();
    void SaveHotspot();
    void DrawHotspot();
    void ShowMouse(std::int32_t x, std::int32_t y);
    void OKBtnClick();
    void CancelBtn_Action();
    void ActionPopup_Change();

    QString fBtnName;
    std::int32_t fWidth = 0;
    std::int32_t fHeight = 0;
    QString fHotspots;
    bool fCtrlEnabled = false;

    // What the canvas shows: the fitted picture, and the selected hot spot's outline in
    // canvas pixels, when one is drawn.
    QImage fScaledPicture;
    bool fOutlined = false;
    QRect fOutline;

    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::Canvas &ImageCanvas;
    platform::ListBox &HotspotList;
    platform::StaticText &HorizontalLabel;
    platform::StaticText &VerticalLabel;
    platform::PushButton &AddBtn;
    platform::PushButton &DeleteBtn;
    platform::StaticText &TopLabel;
    platform::EditField &TopEdit;
    platform::StaticText &LeftLabel;
    platform::EditField &LeftEdit;
    platform::StaticText &BottomLabel;
    platform::EditField &BottomEdit;
    platform::StaticText &RightLabel;
    platform::EditField &RightEdit;
    platform::StaticText &ActionLabel;
    platform::PopupMenu &ActionPopup;

private:
    // Beside each row: the action number its record was read with, and the action the
    // author chose for it from the pop-up, when he did.
    struct RowAction
    {
        std::int32_t read = 0;
        bool chosen = false;
        std::int32_t chosenNumber = 0;
    };
    void addRow(const QString &text, std::int32_t readAction);
    std::int32_t actionCount() const;
    // The title of action n when it names an action with a title; empty otherwise.
    QString actionTitle(std::int32_t n) const;
    void showEditor(bool shown);

    const HelpDocument &m_doc;
    std::vector<RowAction> m_rowActions;
    // Canvas pixels per picture pixel; 0 without a picture.
    double m_scale = 0;
};
