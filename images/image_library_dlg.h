#pragma once

#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/push_button.h"
#include "platform/scroll_bar.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class HelpDocument;
class ImageHost;
class TImageView;

// The "Image Library" window: the document's pictures as a grid of thumbnails, and the
// operations that add, replace, delete and export them. It is also the picture picker of the
// image dialog and the table editor: after Done the opener reads the grid's selection. There
// is no cancel: what the operations change stays in the document.
class ImageLibraryDlg : public platform::Window
{
public:
    explicit ImageLibraryDlg(ImageHost &host);
    ~ImageLibraryDlg() override;

    // Prepares one showing: a new grid with nothing selected.
    void Init();
    void EnableBtns();
    // Scrolls the selected picture's row to the top of the canvas, as far as the range lets.
    void ScrollSelectedImageIntoView();
    void OKBtnClick();
    // The window as a picker, opened on `selected` (0: none): the picture selected at Done,
    // 0 for none.
    std::int32_t pick(std::int32_t selected);
    // The selected picture ID, 0 for none.
    std::int32_t selection() const;

    // The library operations (picture_library.cpp).
    // The highest free slot, else the next one above the count; 0, after telling the
    // author, when all the document's slots hold pictures or wait for theirs.
    std::int32_t GetNextPictureID();
    // The incoming picture as it is to be stored, after the size question, and its pixel
    // string; false when the author cancels or it cannot be processed.
    bool ProcessImage(const QImage &source, QImage &result, QString &pixels);
    void AddBtnClick();
    void AddFromClipboardBtn_Action();
    void ReplaceBtnClick();
    void DeleteBtnClick();
    void ExportBtnClick();
    void ExportToClipboardBtn_Action();
    void ToggleBackgroundLoad();

    // Events
    bool ImageCanvas_MouseDown(std::int32_t x, std::int32_t y);
    void ImageCanvas_Paint(platform::Graphics &g);
    void ImageScrollBar_ValueChanged();
    void Event_Activate();
    void Event_Deactivate();

    std::unique_ptr<TImageView> fImageView;

    platform::Canvas &ImageCanvas;
    platform::ScrollBar &ImageScrollBar;
    platform::PushButton &AddBtn;
    platform::PushButton &DeleteBtn;
    platform::PushButton &ReplaceBtn;
    platform::PushButton &ExportBtn;
    platform::PushButton &AddFromClipboardBtn;
    platform::PushButton &ExportToClipboardBtn;
    platform::CheckBox &BackgroundLoadCheckBox;
    platform::PushButton &OKBtn;

private:
    HelpDocument &doc() const;
    // The picture file the author chooses, read; null when cancelled or unreadable (told).
    QImage chosenPictureFile();
    // A processed picture stored in a new slot and selected.
    void storeNewPicture(const QImage &source);
    // The selected slot's picture, decoded now when it still waits for the loader.
    QImage selectedPicture();
    void bindEvents();

    ImageHost &m_host;
    // The report of an error raised while the grid painted, shown once that paint is over.
    platform::Timer m_paintErrorReport{0};
    bool m_paintErrorReported = false;
};
