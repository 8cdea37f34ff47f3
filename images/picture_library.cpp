// The library operations of the image library window: they change the document's picture
// slots at once. A slot is free only when it holds no pixel string and no background-load
// mark: a picture not decoded yet, or deleted while marked, keeps its slot.
#include "images/image_library_dlg.h"

#include "document/help_document.h"
#include "foundation/dialog_hooks.h"
#include "foundation/error_report.h"
#include "foundation/message_modal.h"
#include "foundation/pixel_string.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "foundation/write_refusal.h"
#include "images/decoded_picture.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/modal.h"
#include "platform/picture_files.h"
#include "platform/picture_scaling.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/thumbnail_grid.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// These numbers pick messages: kTrimScaleOrCancel and kUnreadableFile are looked up with
// MyGetString, kImageTooBig goes to YesNoCancel, and the other two are put in gConflictType before
// a box is posed.
constexpr std::int32_t kImageTooBig = 10014;
constexpr std::int32_t kTrimScaleOrCancel = 10010;
constexpr std::int32_t kPictureProcessing = 10009;
constexpr std::int32_t kUnreadableFile = 10029;
constexpr std::int32_t kInsufficientRam = 343;
// Above this many pixels the pixel string takes long enough to show the wait box.
constexpr std::int64_t kWaitBoxPixels = 10000;

bool isFree(const HelpDocument &doc, std::int32_t slot)
{
    // A decoded picture keeps its slot too, even where the pixel string is empty, so all three
    // fields must be clear.
    return doc.fImage[slot].isNull() && doc.fImagePixelString[slot].isEmpty() && !doc.fImageLoading[slot];
}

// "Trim", "Scale" or "Cancel", asked in the shared box; no button is the default or the
// cancel one, so neither Return nor Escape answers it.
QString askTrimOrScale()
{
    const QString text = Strings::MyGetString(kTrimScaleOrCancel);
    const std::shared_ptr<MessageModal> box = MessageModal::shared();
    box->setTitle(QStringLiteral("Image Too Big"));
    box->fIsInfoDialog = true;
    box->Canvas1.invalidate();
    ViewConst::MessageModalStartSize(*box, text);
    box->MessageText.setText(text);
    box->Btn1.setCaption(QStringLiteral("Trim"));
    box->Btn2.setCaption(QStringLiteral("Scale"));
    box->Btn3.setCaption(QStringLiteral("Cancel"));
    for (platform::PushButton *b : {&box->Btn1, &box->Btn2, &box->Btn3}) {
        b->setVisible(true);
        b->setDefault(false);
        b->setCancel(false);
    }
    box->setMenuBarVisible(true);
    // The box is shared, so a name left from an earlier use would be returned as the answer if
    // this run ended with no button pressed.
    box->fBtnName.clear();
    ViewConst::ModalScriptShow(*box);
    const QString pressed = box->fBtnName;
    ViewConst::MessageModalEndSize(*box, text);
    return pressed;
}

} // namespace

// Returns a slot for a new picture, or 0 after telling the user that the document is full. The
// scan goes on past the first match, so the highest free slot wins: with fImageCount 5 and slots 2
// and 4 free, it returns 4. The slot is not reserved; the caller has to fill it.
std::int32_t ImageLibraryDlg::GetNextPictureID()
{
    HelpDocument &d = doc();
    std::int32_t result = 0;
    const std::int32_t last = std::min(d.fImageCount, HelpDocument::MaxImages);
    for (std::int32_t slot = 1; slot <= last; ++slot) {
        if (isFree(d, slot))
            result = slot;
        platform::yield();
    }
    if (result != 0)
        return result;
    if (d.fImageCount >= HelpDocument::MaxImages) {
        GeneralConst::gErrorString =
            QStringLiteral("TOO MANY PICTURES.  The document holds at most %1 pictures.").arg(HelpDocument::MaxImages);
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseInfoDialog();
        return 0;
    }
    // With no gap to reuse, the count grows by one and the new count is the slot: 5 becomes 6, and
    // 6 is returned. The test above keeps it from passing MaxImages.
    return ++d.fImageCount;
}

// Fits the source to the document's size limit, asking the user how, and builds the pixel string
// from the fitted picture. Both outputs are assigned only at the end, so on false the caller's
// picture and string are unchanged.
bool ImageLibraryDlg::ProcessImage(const QImage &source, QImage &result, QString &pixels)
{
    const std::int32_t limit = doc().fImageSizeLimit;
    const int width = source.width();
    const int height = source.height();
    try {
        QImage made;
        bool sized = false;
        if (width > limit || height > limit) {
            bool yes = false;
            bool cancel = false;
            ViewConst::YesNoCancel(kImageTooBig, yes, cancel);
            if (cancel)
                return false;
            // Neither yes nor cancel means the picture is kept at full size: sized stays false and
            // the plain copy below is used.
            if (yes) {
                const QString answer = askTrimOrScale();
                if (platform::equalsIgnoringCase(answer, QStringLiteral("Scale"))) {
                    const float w = float(width);
                    const float h = float(height);
                    // The smaller ratio makes both sides fit and keeps the proportions. For 2000
                    // by 500 and a limit of 1000 the ratios are 0.5 and 2.0, so f is 0.5 and the
                    // result 1000 by 250.
                    const float f = float(std::min(double(limit) / w, double(limit) / h));
                    made = platform::scaledPicture(source, int(std::lround(double(f) * double(w))),
                                                   int(std::lround(double(f) * double(h))));
                } else if (platform::equalsIgnoringCase(answer, QStringLiteral("Trim"))) {
                    // Keeps the top-left part; a side already within the limit is not cut. With a
                    // limit of 1000, 1200 by 300 becomes 1000 by 300.
                    made = source.copy(0, 0, std::min(width, limit), std::min(height, limit));
                } else {
                    // Reached by "Cancel" and also by an empty answer, so nothing is changed
                    // unless a way was chosen.
                    return false;
                }
                sized = true;
            }
        }
        if (!sized)
            made = source.copy();
        // A copy, scaling or conversion that ran out of memory gives a null picture, and
        // converting a null one gives null again, so the one test below catches all of them.
        made = made.convertToFormat(QImage::Format_ARGB32);
        if (made.isNull())
            throw std::bad_alloc();

        QString built;
        // Widened before multiplying, since 50000 by 50000 would overflow 32 bits. Exactly 100 by
        // 100 is not above the threshold; 101 by 100 is.
        if (std::int64_t(made.width()) * made.height() > kWaitBoxPixels) {
            GeneralConst::gConflictType = kPictureProcessing;
            GeneralLib::PoseWaitDialog();
            built = ViewConst::PictureToPixelString(made);
            GeneralLib::PoseWaitDialogClose();
        } else {
            built = ViewConst::PictureToPixelString(made);
        }
        // The picture is not null here, so an empty string means that the encoding failed; it is
        // reported like a lack of memory.
        if (built.isEmpty())
            throw std::bad_alloc();
        result = made;
        pixels = built;
        return true;
    } catch (...) {
        GeneralConst::gConflictType = kInsufficientRam;
        GeneralLib::PoseConflictDialog();
        return false;
    }
}

// Returns a null picture both when the chooser is cancelled and when the file cannot be read; only
// the second is reported, so callers just stop on null.
QImage ImageLibraryDlg::chosenPictureFile()
{
    static const platform::FileFilter kPictures{
        QStringLiteral("Pictures"),
        {".pict", ".pct", ".bmp", ".gif", ".jpg", ".jpeg", ".tif", ".tiff", ".jp2", ".psd", ".png"}};
    const QString path = platform::chooseFile(QStringLiteral("Open Picture"), QString(), kPictures);
    if (path.isEmpty())
        return {};
    QImage picture = platform::readPictureFile(path);
    if (picture.isNull())
        GeneralLib::PoseConflictDialog(Strings::MyGetString(kUnreadableFile) + path);
    return picture;
}

void ImageLibraryDlg::storeNewPicture(const QImage &source)
{
    QImage picture;
    QString pixels;
    if (!ProcessImage(source, picture, pixels))
        return;
    // The slot is taken only after processing succeeded: a cancelled picture must not raise
    // fImageCount.
    const std::int32_t id = GetNextPictureID();
    if (id == 0)
        return;
    HelpDocument &d = doc();
    // Once fImage is set the background loader passes the slot by, as Event_Run decodes only slots
    // whose picture is null. The sizes come from the fitted picture, not the source, because they
    // must match the pixel string.
    d.fImage[id] = picture;
    d.fImageX[id] = picture.width();
    d.fImageY[id] = picture.height();
    fImageView->fSelected = id;
    d.fImagePixelString[id] = pixels;
    EnableBtns();
    fImageView->AdjustSize();
    ScrollSelectedImageIntoView();
}

void ImageLibraryDlg::AddBtnClick()
{
    // storeNewPicture uses fImageView without testing it, so both ways of adding a picture test it
    // first.
    if (!fImageView)
        return;
    const QImage picture = chosenPictureFile();
    if (!picture.isNull())
        storeNewPicture(picture);
}

void ImageLibraryDlg::AddFromClipboardBtn_Action()
{
    if (!fImageView || !platform::clipboardHasPicture())
        return;
    const QImage picture = platform::clipboardPicture();
    if (!picture.isNull())
        storeNewPicture(picture);
}

void ImageLibraryDlg::ReplaceBtnClick()
{
    // The ID is taken before the chooser and the size questions run, so the picture goes to the
    // slot that was selected at the click.
    const std::int32_t id = selection();
    if (id < 1 || id > HelpDocument::MaxImages)
        return;
    const QImage source = chosenPictureFile();
    if (source.isNull())
        return;
    QImage picture;
    QString pixels;
    if (!ProcessImage(source, picture, pixels))
        return;
    HelpDocument &d = doc();
    // Picture, sizes and pixel string change together. A decode of the old picture still under way
    // finds fImage filled and drops its result. The background-load mark is left as it was.
    d.fImage[id] = picture;
    d.fImageX[id] = picture.width();
    d.fImageY[id] = picture.height();
    d.fImagePixelString[id] = pixels;
    fImageView->ForceRedraw();
}

void ImageLibraryDlg::DeleteBtnClick()
{
    const std::int32_t id = selection();
    if (id < 1 || id > HelpDocument::MaxImages)
        return;
    // fImageCount and the other slots stay as they are, so the remaining pictures keep their IDs;
    // an unmarked slot can be handed out again by GetNextPictureID.
    HelpDocument &d = doc();
    d.fImagePixelString[id] = QString();
    d.fImage[id] = QImage();
    // Slots start at 1, so 0 selects nothing. It is set before EnableBtns, so that the buttons are
    // judged without the deleted picture.
    fImageView->fSelected = 0;
    fImageView->AdjustSize();
    EnableBtns();
}

QImage ImageLibraryDlg::selectedPicture()
{
    const std::int32_t id = selection();
    if (id < 1 || id > HelpDocument::MaxImages)
        return {};
    return decodedPicture(doc(), id);
}

// The chooser offers only the formats this system can write; a name typed with another
// extension, or a file that cannot be written, is reported with its path.
void ImageLibraryDlg::ExportBtnClick()
{
    // Fetched before the chooser opens: with nothing to export no file is asked for, and what is
    // written is the picture as it was then.
    const QImage picture = selectedPicture();
    if (picture.isNull())
        return;
    const QString path =
        platform::chooseSaveFile(QStringLiteral("Export Picture"), QString(),
                                 QStringLiteral("Picture %1.png").arg(selection()), platform::writablePictureFiles());
    if (path.isEmpty())
        return;
    if (const platform::SafeWriteResult result = platform::writePictureFile(picture, path);
        result != platform::SafeWriteResult::Written)
        GeneralLib::PoseWriteFailure(result, path);
}

void ImageLibraryDlg::ExportToClipboardBtn_Action()
{
    const QImage picture = selectedPicture();
    if (!picture.isNull())
        platform::setClipboardPicture(picture);
}

// A picture still waiting for the loader is decoded as its mark goes: unmarked and without
// a picture, its slot would look free.
void ImageLibraryDlg::ToggleBackgroundLoad()
{
    const std::int32_t id = selection();
    if (id < 1 || id > HelpDocument::MaxImages)
        return;
    HelpDocument &d = doc();
    d.fImageLoading[id] = BackgroundLoadCheckBox.value();
    // The returned picture is dropped; the call is made for what it leaves in the slot. Setting
    // the mark decodes nothing here.
    if (!d.fImageLoading[id])
        decodedPicture(d, id);
}
