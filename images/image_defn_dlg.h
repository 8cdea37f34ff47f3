#pragma once

#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class HelpDocument;
class ImageHost;

// The "Image Definition" dialog: the caption, picture, layout, fonts, alignment, margins and
// hot spots of one image tag. One window for the program's life: OK and Cancel only hide it,
// and its opener fills every control before each showing. A click on the preview picks
// another picture in the image library, within the opener's modal showing.
class ImageDefnDlg : public platform::Window
{
public:
    explicit ImageDefnDlg(ImageHost &host);

    // Presses style button n and releases the others; none stays pressed outside 1 to 8.
    void ToggleStyleBtn(std::int32_t n);
    // The first pressed style button, 1 to 8; 0 when none is.
    std::int32_t GetImageStyle() const;
    // The picture of slot n scaled into the preview, its ID under it; 0 shows no picture.
    void DrawPicture(std::int32_t n);
    // What the preview shows.
    const QImage &preview() const { return m_preview; }
    // The hot-spot editor on fImageID and fHotspots; fHotspots takes its list on OK.
    void HotSpotBtnClick();

    bool ImageCanvas_MouseDown(std::int32_t x, std::int32_t y);
    void OKBtn_Action();
    void CancelBtn_Action();
    void FontNamePopup_Change();
    void FontSizePopup_Change();
    void FontName2Popup_Change();
    void FontSize2Popup_Change();
    void Event_Activate();
    void Event_Deactivate();

    QString fBtnName;
    std::int32_t fImageID = 0;
    QString fHotspots;
    bool fCtrlEnabled = false;

    platform::StaticText &CaptionLabel;
    platform::EditField &CaptionEdit;
    platform::Canvas &ImageCanvas;
    platform::StaticText &TopMarginLabel;
    platform::EditField &TopMarginEdit;
    platform::StaticText &LeftMarginLabel;
    platform::EditField &LeftMarginEdit;
    platform::StaticText &BottomMarginLabel;
    platform::EditField &BottomMarginEdit;
    platform::StaticText &RightMarginLabel;
    platform::EditField &RightMarginEdit;
    platform::StaticText &InsideMarginLabel;
    platform::EditField &InsideMarginEdit;
    std::array<platform::BevelButton *, 8> StyleBtn;
    platform::StaticText &AlignmentLabel;
    platform::PopupMenu &AlignmentPopup;
    platform::PushButton &HotspotBtn;
    platform::GroupBox &GroupBox1;
    platform::StaticText &ColorLabel;
    platform::PopupMenu &ColorPopup;
    platform::StaticText &FontNameLabel;
    platform::PopupMenu &FontNamePopup;
    platform::StaticText &FontSizeLabel;
    platform::PopupMenu &FontSizePopup;
    platform::CheckBox &BoldCheckBox;
    platform::CheckBox &ItalicCheckBox;
    platform::CheckBox &UnderlineCheckBox;
    platform::StaticText &WindowsFontLabel1;
    platform::EditField &WindowsFontEdit1;
    platform::StaticText &WindowsSizeLabel1;
    platform::EditField &WindowsSizeEdit1;
    platform::GroupBox &GroupBox2;
    platform::StaticText &Color2Label;
    platform::PopupMenu &Color2Popup;
    platform::StaticText &FontName2Label;
    platform::PopupMenu &FontName2Popup;
    platform::StaticText &FontSize2Label;
    platform::PopupMenu &FontSize2Popup;
    platform::CheckBox &Bold2CheckBox;
    platform::CheckBox &Italic2CheckBox;
    platform::CheckBox &Underline2CheckBox;
    platform::StaticText &WindowsFontLabel2;
    platform::EditField &WindowsFontEdit2;
    platform::StaticText &WindowsSizeLabel2;
    platform::EditField &WindowsSizeEdit2;
    platform::StaticText &IDLabel;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

private:
    void bindEvents();
    ImageHost &m_host;
    QImage m_preview;
};
