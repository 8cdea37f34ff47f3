/*
 * Builds the dialog's window and reacts to its controls; reading and storing the tag is left to
 * the opener. The constructor lays out the controls, sets the paint handler and binds the events.
 * The opener then fills the controls and public fields, shows the window modally, and reads them
 * back once a button has hidden it. The picture and the hot spots are held in fImageID and
 * fHotspots, which the library picker and the hot-spot editor change. fBtnName carries the
 * outcome, and fCtrlEnabled holds back the popup handlers during filling.
 */
#include "images/image_defn_dlg.h"

#include "document/help_document.h"
#include "foundation/dialog_hooks.h"
#include "images/hotspot_dlg.h"
#include "images/image_host.h"
#include "images/image_library_dlg.h"
#include "foundation/named_colors.h"
#include "platform/modal.h"
#include "platform/picture_scaling.h"
#include "platform/text_compare.h"
#include "platform/resource_pictures.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QStringList kImageColors = GeneralLib::ColorNames();
// The opener counts on these 14 rows to tell its added ones from them, and on "Default" standing
// first as the row for no size.
const QStringList kImageFontSizes{"Default", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28"};
const QStringList kImageAlignments{"Left", "Center", "Right"};

using Dlg = platform::Window;

platform::StaticText &label(Dlg &w, const char *name, const char *text, int l, int t, int wd, int h)
{
    auto &label = w.add<platform::StaticText>(QString::fromLatin1(name), l, t, wd, h);
    label.setText(QString::fromUtf8(text));
    return label;
}

platform::EditField &field(Dlg &w, const char *name, int l, int t, int wd, int h)
{
    return w.add<platform::EditField>(QString::fromLatin1(name), l, t, wd, h);
}

platform::PopupMenu &popup(Dlg &w, const char *name, int l, int t, const QStringList &rows)
{
    auto &popup = w.add<platform::PopupMenu>(QString::fromLatin1(name), l, t, 105, 20);
    for (const QString &row : rows)
        popup.addRow(row);
    popup.setListIndex(rows.isEmpty() ? -1 : 0);
    return popup;
}

platform::CheckBox &box(Dlg &w, const char *name, const char *caption, int l, int t, int wd, int h)
{
    auto &box = w.add<platform::CheckBox>(QString::fromLatin1(name), l, t, wd, h);
    box.setCaption(QString::fromUtf8(caption));
    return box;
}

platform::GroupBox &group(Dlg &w, const char *name, const char *caption, int l)
{
    auto &group = w.add<platform::GroupBox>(QString::fromLatin1(name), l, 172, 244, 198);
    group.setCaption(QString::fromUtf8(caption));
    return group;
}

platform::PushButton &button(Dlg &w, const char *name, const char *caption, int l, int t, int wd)
{
    auto &button = w.add<platform::PushButton>(QString::fromLatin1(name), l, t, wd, 20);
    button.setCaption(QString::fromUtf8(caption));
    return button;
}

std::array<platform::BevelButton *, 8> styleButtons(Dlg &w)
{
    std::array<platform::BevelButton *, 8> buttons{};
    for (int k = 1; k <= 8; ++k) {
        // Two rows of four, 26 apart. Button 6 gives 19 + 26 * (5 % 4) = 45 and top 287, the
        // second place in the lower row.
        const int left = 19 + 26 * ((k - 1) % 4);
        const int top = k <= 4 ? 260 : 287;
        auto &b = w.add<platform::BevelButton>(QStringLiteral("Style%1Btn").arg(k), left, top, 22, 22);
        b.setToggle(true);
        b.setIcon(platform::resourcePicture(QStringLiteral("style%1").arg(k)));
        // Numbers run from 1 and the array from 0, so button k sits at k - 1 here and in the
        // methods that use StyleBtn.
        buttons[std::size_t(k - 1)] = &b;
    }
    return buttons;
}

} // namespace

// Controls are made in their tab order; a group box before the controls it frames.
ImageDefnDlg::ImageDefnDlg(ImageHost &host)
    : platform::Window(Frame::MovableModal, QStringLiteral("Image Definition"), 695, 423),
      CaptionLabel(label(*this, "CaptionLabel", "Caption:", 131, 9, 53, 20)),
      CaptionEdit(add<platform::EditField>(QStringLiteral("CaptionEdit"), 186, 8, 495, 163, true)),
      ImageCanvas(add<platform::Canvas>(QStringLiteral("ImageCanvas"), 19, 13, 100, 100)),
      TopMarginLabel(label(*this, "TopMarginLabel", "Top Margin:", 19, 124, 90, 20)),
      TopMarginEdit(field(*this, "TopMarginEdit", 123, 123, 45, 22)),
      LeftMarginLabel(label(*this, "LeftMarginLabel", "Left Margin:", 20, 151, 89, 20)),
      LeftMarginEdit(field(*this, "LeftMarginEdit", 123, 149, 45, 22)),
      BottomMarginLabel(label(*this, "BottomMarginLabel", "Bottom Margin:", 20, 178, 94, 20)),
      BottomMarginEdit(field(*this, "BottomMarginEdit", 123, 176, 45, 22)),
      RightMarginLabel(label(*this, "RightMarginLabel", "Right Margin:", 20, 203, 89, 20)),
      RightMarginEdit(field(*this, "RightMarginEdit", 123, 202, 45, 22)),
      InsideMarginLabel(label(*this, "InsideMarginLabel", "Inside Margin:", 20, 228, 89, 20)),
      InsideMarginEdit(field(*this, "InsideMarginEdit", 123, 227, 45, 22)),
      StyleBtn(styleButtons(*this)),
      AlignmentLabel(label(*this, "AlignmentLabel", "Alignment:", 19, 321, 67, 20)),
      AlignmentPopup(add<platform::PopupMenu>(QStringLiteral("AlignmentPopup"), 90, 321, 75, 21)),
      HotspotBtn(button(*this, "HotspotBtn", "Hotspot", 19, 350, 63)),
      GroupBox1(group(*this, "GroupBox1", "Line 1", 186)),
      ColorLabel(label(*this, "ColorLabel", "Color:", 196, 190, 68, 20)),
      ColorPopup(popup(*this, "ColorPopup", 309, 192, kImageColors)),
      FontNameLabel(label(*this, "FontNameLabel", "Macintosh Font:", 197, 217, 100, 18)),
      FontNamePopup(popup(*this, "FontNamePopup", 309, 218, {"Default"})),
      FontSizeLabel(label(*this, "FontSizeLabel", "Macintosh Size:", 197, 244, 94, 21)),
      FontSizePopup(popup(*this, "FontSizePopup", 309, 245, kImageFontSizes)),
      BoldCheckBox(box(*this, "BoldCheckBox", "Bold", 197, 267, 49, 21)),
      ItalicCheckBox(box(*this, "ItalicCheckBox", "Italic", 252, 267, 52, 20)),
      UnderlineCheckBox(box(*this, "UnderlineCheckBox", "Underline", 306, 267, 80, 20)),
      WindowsFontLabel1(label(*this, "WindowsFontLabel1", "Windows Font:", 197, 299, 94, 20)),
      WindowsFontEdit1(field(*this, "WindowsFontEdit1", 309, 298, 105, 22)),
      WindowsSizeLabel1(label(*this, "WindowsSizeLabel1", "Windows Size:", 197, 332, 94, 20)),
      WindowsSizeEdit1(field(*this, "WindowsSizeEdit1", 309, 331, 105, 22)),
      GroupBox2(group(*this, "GroupBox2", "Lines 2..N", 437)),
      Color2Label(label(*this, "Color2Label", "Color:", 447, 191, 68, 20)),
      Color2Popup(popup(*this, "Color2Popup", 560, 192, kImageColors)),
      FontName2Label(label(*this, "FontName2Label", "Macintosh Font:", 448, 218, 105, 17)),
      FontName2Popup(popup(*this, "FontName2Popup", 560, 218, {"Default"})),
      FontSize2Label(label(*this, "FontSize2Label", "Macintosh Size:", 448, 244, 97, 21)),
      FontSize2Popup(popup(*this, "FontSize2Popup", 560, 245, kImageFontSizes)),
      Bold2CheckBox(box(*this, "Bold2CheckBox", "Bold", 447, 268, 49, 21)),
      Italic2CheckBox(box(*this, "Italic2CheckBox", "Italic", 502, 268, 52, 20)),
      Underline2CheckBox(box(*this, "Underline2CheckBox", "Underline", 559, 268, 80, 20)),
      WindowsFontLabel2(label(*this, "WindowsFontLabel2", "Windows Font:", 448, 299, 94, 20)),
      WindowsFontEdit2(field(*this, "WindowsFontEdit2", 560, 298, 105, 22)),
      WindowsSizeLabel2(label(*this, "WindowsSizeLabel2", "Windows Size:", 448, 332, 94, 20)),
      WindowsSizeEdit2(field(*this, "WindowsSizeEdit2", 560, 331, 105, 22)),
      IDLabel(label(*this, "IDLabel", "Picture ID", 186, 382, 244, 20)),
      CancelBtn(button(*this, "CancelBtn", "Cancel", 531, 383, 69)),
      OKBtn(button(*this, "OKBtn", "OK", 612, 384, 69)),
      m_host(host)
{
    for (const QString &row : kImageAlignments)
        AlignmentPopup.addRow(row);
    AlignmentPopup.setListIndex(0);
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    // The preview is drawn at its own size from the top left corner, since DrawPicture has already
    // scaled it; painting does no scaling and reads no document.
    ImageCanvas.onPaint = [this](platform::Graphics &g) {
        if (!m_preview.isNull())
            g.drawImage(QRect(QPoint(0, 0), m_preview.size()), m_preview, m_preview.rect());
    };
    DrawPicture(0);
    bindEvents();
}

void ImageDefnDlg::bindEvents()
{
    // k is captured by value, so that each button keeps its own number after the loop has moved
    // on.
    for (std::int32_t k = 1; k <= 8; ++k)
        StyleBtn[std::size_t(k - 1)]->onAction = [this, k] { ToggleStyleBtn(k); };
    ImageCanvas.onMouseDown = [this](int x, int y) { return ImageCanvas_MouseDown(x, y); };
    HotspotBtn.onAction = [this] { HotSpotBtnClick(); };
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    FontNamePopup.onChange = [this] { FontNamePopup_Change(); };
    FontSizePopup.onChange = [this] { FontSizePopup_Change(); };
    FontName2Popup.onChange = [this] { FontName2Popup_Change(); };
    FontSize2Popup.onChange = [this] { FontSize2Popup_Change(); };
    onActivate = [this] { Event_Activate(); };
    onDeactivate = [this] { Event_Deactivate(); };
}

// The buttons act as one choice. A click on the button already pressed leaves it pressed, because
// its value is set again here rather than flipped.
void ImageDefnDlg::ToggleStyleBtn(std::int32_t n)
{
    for (std::int32_t k = 1; k <= 8; ++k)
        StyleBtn[std::size_t(k - 1)]->setValue(k == n);
}

// Reads back what ToggleStyleBtn set: 3 comes back as 3, while a stored 9 pressed no button and
// comes back as 0.
std::int32_t ImageDefnDlg::GetImageStyle() const
{
    for (std::int32_t k = 1; k <= 8; ++k) {
        if (StyleBtn[std::size_t(k - 1)]->value())
            return k;
    }
    return 0;
}

// The picture fills the preview as far as its proportions let it, enlarged or reduced.
void ImageDefnDlg::DrawPicture(std::int32_t n)
{
    if (n == 0) {
        m_preview = platform::resourcePicture(QStringLiteral("UndefinedPicture"));
        IDLabel.setText(QString());
    } else {
        // The range is tested before the slot's pixel text is read, as n may come from a tag's
        // text; the || below stops at !slot and so keeps the index in range.
        const bool slot = n >= 1 && n <= HelpDocument::MaxImages;
        const HelpDocument &doc = m_host.imageDocument();
        const QImage picture = slot ? doc.picture(n) : QImage();
        if (!slot || doc.fImagePixelString[n].isEmpty()) {
            m_preview = platform::resourcePicture(QStringLiteral("nopicture"));
        } else if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
            // The slot has pixel text but no usable decoded picture, so a waiting picture is
            // shown. The case without pixel text was taken above.
            m_preview = platform::resourcePicture(QStringLiteral("pictureloading"));
        } else {
            // The smaller ratio lets both sides fit. On the 100 by 100 canvas a 400 by 200 picture
            // gets min(0.25, 0.5) = 0.25 and becomes 100 by 50; a 50 by 25 one gets min(2, 4) = 2
            // and also becomes 100 by 50.
            const float s = float(std::min(double(ImageCanvas.width()) / picture.width(),
                                           double(ImageCanvas.height()) / picture.height()));
            m_preview = platform::scaledPicture(picture, int(std::lround(s * float(picture.width()))),
                                                int(std::lround(s * float(picture.height()))));
        }
        IDLabel.setText(QStringLiteral("Picture ID = ") + QString::number(n));
    }
    // The new preview reaches the screen through onPaint, so the canvas has to be asked to
    // repaint.
    ImageCanvas.invalidate();
}

// The dialog steps aside for the picker and comes back within its opener's modal showing.
bool ImageDefnDlg::ImageCanvas_MouseDown(std::int32_t, std::int32_t)
{
    {
        // Hiding the window is how OK and Cancel end the opener's modal run. This object holds
        // that off while the picker is open, and the inner block ends it before show().
        const platform::KeepModalRun keep(*this);
        hide();
        const std::int32_t picked = m_host.imageLibraryDlg().pick(fImageID);
        // 0 means that nothing was selected in the library; the tag then keeps the picture it had.
        if (picked != 0) {
            fImageID = picked;
            DrawPicture(fImageID);
        }
        HotspotBtn.setVisible(fImageID != 0);
    }
    show();
    return true;
}

void ImageDefnDlg::HotSpotBtnClick()
{
    // A new editor for each click, started from the dialog's current picture and list. Its own
    // fBtnName is tested, so closing it does not touch this dialog's outcome.
    THotspotDlg editor(m_host.imageDocument());
    editor.Init(fImageID, fHotspots);
    ViewConst::ModalScriptShow(editor);
    if (platform::equalsIgnoringCase(editor.fBtnName, QStringLiteral("OKBtn")))
        fHotspots = editor.fHotspots;
}

void ImageDefnDlg::Event_Activate() { m_host.setImageDefnDlgActive(true); }

void ImageDefnDlg::Event_Deactivate() { m_host.setImageDefnDlgActive(false); }

void ImageDefnDlg::OKBtn_Action()
{
    // The name is set before hiding, because the opener reads it once its modal call returns. It
    // compares with "OKBtn", so the control's name must not change alone.
    fBtnName = OKBtn.name();
    hide();
}

void ImageDefnDlg::CancelBtn_Action()
{
    fBtnName = CancelBtn.name();
    hide();
}

// A font picked by the author is copied into the Windows field, which can be edited afterwards.
// The copy goes one way: typing in the Windows field leaves this popup alone.
void ImageDefnDlg::FontNamePopup_Change()
{
    if (fCtrlEnabled)
        WindowsFontEdit1.setText(FontNamePopup.text());
}

void ImageDefnDlg::FontSizePopup_Change()
{
    // Picking 14 puts 14 into the Windows size; the row "Default" is copied as that word, which is
    // also how the opener shows size 0.
    if (fCtrlEnabled)
        WindowsSizeEdit1.setText(FontSizePopup.text());
}

// The same copy for the further caption lines; the first line's fields are not touched.
void ImageDefnDlg::FontName2Popup_Change()
{
    if (fCtrlEnabled)
        WindowsFontEdit2.setText(FontName2Popup.text());
}

void ImageDefnDlg::FontSize2Popup_Change()
{
    if (fCtrlEnabled)
        WindowsSizeEdit2.setText(FontSize2Popup.text());
}
