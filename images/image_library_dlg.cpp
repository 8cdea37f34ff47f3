/*
 * Shows the document's pictures in a grid and lets one be selected for the dialog that opened it.
 * A picking run begins with Init, which makes a new grid; pick() then sets the starting selection,
 * runs the window modally and returns what is selected once Done has hidden it. The grid object
 * holds the selection, and the buttons and scroll bar are brought in line with it. Clicks,
 * scrolling and painting have no grid to work on before the first Init, so their handlers test for
 * one.
 */
#include "images/image_library_dlg.h"

#include "document/help_document.h"
#include "foundation/dialog_hooks.h"
#include "images/image_host.h"
#include "platform/modal.h"
#include "platform/yield.h"
#include "view/thumbnail_grid.h"

#include <algorithm>

namespace {

platform::PushButton &libraryButton(platform::Window &w, const char *name, const char *caption, int l, int t, int wd, int h)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), l, t, wd, h);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::CheckBox &backgroundLoadBox(platform::Window &w)
{
    auto &box = w.add<platform::CheckBox>(QStringLiteral("BackgroundLoadCheckBox"), 628, 577, 141, 28);
    box.setCaption(QStringLiteral("Background Load"));
    return box;
}

platform::ScrollBar &scrollBar(platform::Window &w)
{
    auto &bar = w.add<platform::ScrollBar>(QStringLiteral("ImageScrollBar"), 964, 14, 16, 554);
    bar.setMaximum(100);
    bar.setValue(0);
    bar.setLineStep(1);
    bar.setPageStep(20);
    return bar;
}

} // namespace

ImageLibraryDlg::ImageLibraryDlg(ImageHost &host)
    : platform::Window(Frame::MovableModal, QStringLiteral("Image Library"), 996, 625),
      ImageCanvas(add<platform::Canvas>(QStringLiteral("ImageCanvas"), 20, 14, 944, 554)),
      ImageScrollBar(scrollBar(*this)),
      AddBtn(libraryButton(*this, "AddBtn", "Add", 20, 581, 64, 20)),
      DeleteBtn(libraryButton(*this, "DeleteBtn", "Delete", 96, 581, 64, 20)),
      ReplaceBtn(libraryButton(*this, "ReplaceBtn", "Replace", 172, 581, 64, 20)),
      ExportBtn(libraryButton(*this, "ExportBtn", "Export", 248, 581, 64, 20)),
      AddFromClipboardBtn(libraryButton(*this, "AddFromClipboardBtn", "Add From Clipboard", 324, 580, 140, 21)),
      ExportToClipboardBtn(libraryButton(*this, "ExportToClipboardBtn", "Export To Clipboard", 476, 580, 140, 21)),
      BackgroundLoadCheckBox(backgroundLoadBox(*this)),
      OKBtn(libraryButton(*this, "OKBtn", "Done", 911, 580, 69, 20)),
      m_host(host)
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    OKBtn.setDefault(true);
    // There is no cancel here, so Escape acts as Done does and the selection stands.
    setEscapeCloses(&OKBtn);
    bindEvents();
}

// Defined here, where view/thumbnail_grid.h makes TImageView a complete type; the header only
// declares it, and unique_ptr needs the full type to delete it.
ImageLibraryDlg::~ImageLibraryDlg() = default;

void ImageLibraryDlg::bindEvents()
{
    ImageCanvas.onMouseDown = [this](int x, int y) { return ImageCanvas_MouseDown(x, y); };
    ImageCanvas.onPaint = [this](platform::Graphics &g) { ImageCanvas_Paint(g); };
    ImageScrollBar.onValueChanged = [this] { ImageScrollBar_ValueChanged(); };
    AddBtn.onAction = [this] { AddBtnClick(); };
    DeleteBtn.onAction = [this] { DeleteBtnClick(); };
    ReplaceBtn.onAction = [this] { ReplaceBtnClick(); };
    ExportBtn.onAction = [this] { ExportBtnClick(); };
    AddFromClipboardBtn.onAction = [this] { AddFromClipboardBtn_Action(); };
    ExportToClipboardBtn.onAction = [this] { ExportToClipboardBtn_Action(); };
    BackgroundLoadCheckBox.onAction = [this] { ToggleBackgroundLoad(); };
    OKBtn.onAction = [this] { OKBtnClick(); };
    onActivate = [this] { Event_Activate(); };
    onDeactivate = [this] { Event_Deactivate(); };
    m_paintErrorReport.onAction = [this] { ViewConst::ShowException(ImageCanvas); };
}

// Asked of the host on each call, not stored, so the window follows the document the host has now.
HelpDocument &ImageLibraryDlg::doc() const { return m_host.imageDocument(); }

std::int32_t ImageLibraryDlg::selection() const { return fImageView ? fImageView->fSelected : 0; }

void ImageLibraryDlg::Init()
{
    fImageView = std::make_unique<TImageView>(doc());
    fImageView->IView(nullptr, &ImageScrollBar, &ImageCanvas, 1, 1);
    fImageView->fSelected = 0;
    // A new showing may report a paint error once more.
    m_paintErrorReported = false;
    fImageView->AdjustSize();
    EnableBtns();
}

void ImageLibraryDlg::EnableBtns()
{
    const std::int32_t s = selection();
    // These four act on a selected picture; the two Add buttons need none and are left alone.
    for (platform::PushButton *b : {&DeleteBtn, &ExportBtn, &ReplaceBtn, &ExportToClipboardBtn})
        b->setEnabled(s != 0);
    BackgroundLoadCheckBox.setVisible(s != 0);
    // The ID indexes fImageLoading, so it has to be in range first; outside it the box keeps its
    // old mark.
    if (s >= 1 && s <= HelpDocument::MaxImages) {
        // Showing the mark must not run the box's action, which would set it.
        auto action = std::move(BackgroundLoadCheckBox.onAction);
        BackgroundLoadCheckBox.setValue(doc().fImageLoading[s]);
        BackgroundLoadCheckBox.onAction = std::move(action);
    }
}

void ImageLibraryDlg::ScrollSelectedImageIntoView()
{
    const std::int32_t selected = selection();
    const std::int32_t last = std::min(doc().fImageCount, HelpDocument::MaxImages);
    std::int32_t row = 1;
    std::int32_t column = 0;
    for (std::int32_t slot = 1; slot <= last; ++slot) {
        // Empty slots take no cell, so the row comes from counting filled slots. If Columns were
        // 5, the sixth filled slot would open row 2 and scroll to (2 - 1) * Pitch, or to the bar's
        // maximum if that is less; row 1 leaves the bar where it is.
        if (!doc().fImagePixelString[slot].isEmpty()) {
            if (++column == TImageView::Columns + 1) {
                column = 1;
                ++row;
            }
            if (slot == selected && row > 1)
                ImageScrollBar.setValue(std::min((row - 1) * TImageView::Pitch, ImageScrollBar.maximum()));
        }
        platform::yield();
    }
}

void ImageLibraryDlg::OKBtnClick() { hide(); }

std::int32_t ImageLibraryDlg::pick(std::int32_t selected)
{
    // Init clears the selection, so the starting one is set after it. The buttons still reflect no
    // selection until Event_Activate sets them again.
    Init();
    if (selected != 0) {
        fImageView->fSelected = selected;
        fImageView->ForceRedraw();
    }
    setMenuBarVisible(true);
    ViewConst::ModalScriptShow(*this);
    // Done only hides the window, so the grid is still there to be asked.
    return selection();
}

// A click selects by cell; one on an empty cell keeps what was selected.
bool ImageLibraryDlg::ImageCanvas_MouseDown(std::int32_t x, std::int32_t y)
{
    if (!fImageView)
        return true;
    // With picture 7 selected, a click on an empty cell makes the grid's selection 0; 7 is then
    // put back and drawn again.
    const std::int32_t before = fImageView->fSelected;
    fImageView->SetCtrlKeys(x, y, true);
    fImageView->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
    if (fImageView->fSelected == 0 && before != 0) {
        fImageView->fSelected = before;
        fImageView->ForceRedraw();
    }
    EnableBtns();
    return true;
}

void ImageLibraryDlg::ImageCanvas_Paint(platform::Graphics &)
{
    if (!fImageView)
        return;
    try {
        fImageView->refreshCanvas(0, 0, ImageCanvas.width(), ImageCanvas.height());
        fImageView->refreshBackground();
    } catch (...) {
        // Painting ends here. A box would run the event loop inside this paint, which would
        // paint the window again while its painter is open: the report waits for the paint
        // to end. A picture that fails every paint is reported once a showing, or each
        // repaint after the box would bring the box back.
        if (!m_paintErrorReported) {
            // Set before the timer starts, so a further failing paint adds no second report. The
            // timer's action, bound in bindEvents, shows the message.
            m_paintErrorReported = true;
            m_paintErrorReport.setMode(platform::Timer::Mode::Single);
        }
    }
}

void ImageLibraryDlg::ImageScrollBar_ValueChanged()
{
    if (fImageView)
        fImageView->ScrollbarYChanged();
}

void ImageLibraryDlg::Event_Activate()
{
    m_host.setImageLibraryDlgActive(true);
    if (!fImageView)
        return;
    fImageView->AdjustSize();
    EnableBtns();
    // pick() sets the selection before the window is shown, so its row is brought into view here;
    // the same happens when the window is activated again later.
    ScrollSelectedImageIntoView();
}

void ImageLibraryDlg::Event_Deactivate() { m_host.setImageLibraryDlgActive(false); }
