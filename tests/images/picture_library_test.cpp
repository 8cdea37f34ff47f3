/*
 * Drives the picture library dialog by simulated clicks and checks what that leaves in the
 * document's parallel image arrays. A test fills slots with put, selects a thumbnail with choose,
 * queues replies with answering and then clicks a button; the dialog's boxes and choosers take
 * those replies in order. A slot's state is spread over its image, its pixel string and its
 * loading mark, and most checks turn on which of these an action changes. The last test also lets
 * the background loader run while the user replaces or deletes the picture being decoded.
 */
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/message_modal.h"
#include "foundation/pixel_string.h"
#include "foundation/strings.h"
#include "images/image_library_dlg.h"
#include "images/load_pictures.h"
#include "platform/background_task.h"
#include "platform/clipboard.h"
#include "platform/modal.h"
#include "platform/picture_files.h"
#include "platform/yield.h"
#include "tests/doubles/recording_image_host.h"
#include "tests/support/control_input.h"
#include "view/thumbnail_grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A slot as a test sets it up.
enum class Slot { Picture, Pending, DeletedMarked, Undecoded, Free };

QImage solid(int w, int h, QRgb colour = qRgb(10, 20, 30))
{
    QImage p(w, h, QImage::Format_ARGB32);
    p.fill(colour);
    return p;
}

// Writes a slot's arrays to match a state. Picture has image and string; Pending has string and
// mark; DeletedMarked has the mark alone; Undecoded has the string alone; Free has none of the
// three. The size is written in all states, even Free, so a size says nothing about whether a slot
// is in use.
void put(HelpDocument &doc, std::int32_t id, Slot state, int w = 2, int h = 2)
{
    const QImage p = solid(w, h);
    doc.fImageX[id] = w;
    doc.fImageY[id] = h;
    doc.fImage[id] = state == Slot::Picture ? p : QImage();
    doc.fImagePixelString[id] = state == Slot::Picture || state == Slot::Pending || state == Slot::Undecoded
                                    ? ViewConst::PictureToPixelString(p)
                                    : QString();
    doc.fImageLoading[id] = state == Slot::Pending || state == Slot::DeletedMarked;
}

// The library on a document of its own; every box and chooser is answered by `answer`, which
// sees the runs in order.
class PictureLibrary : public ::testing::Test
{
protected:
    // The limit of 200 is what the size cases are built around: a side of 200 passes, 201 raises a
    // question.
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        m_doc.fImageSizeLimit = 200;
        m_lib.Init();
    }
    // Runs before the members are destroyed, so that no loader task started on the document
    // outlives it.
    void TearDown() override { platform::cancelBackgroundTasks(nullptr); }

    // Answers: for each run in turn, the button caption to press or the path to answer with
    // ("" cancels a chooser). Titles and texts of the runs are kept.
    platform::ResponderScope answering(std::vector<QString> answers)
    {
        // Starting afresh lets one test call this several times; indexes into m_texts and m_titles
        // then count from the latest call.
        m_answers = std::move(answers);
        m_titles.clear();
        m_texts.clear();
        // The handler works on the fixture's members, and the caller must keep the returned scope
        // alive for as long as runs are to be answered.
        return platform::ResponderScope([this](platform::ModalRun &run) {
            m_titles << run.title();
            m_texts << run.text();
            // ASSERT leaves this handler and not the test, so a surplus question is recorded as a
            // failure while the test body goes on.
            ASSERT_FALSE(m_answers.empty()) << "unexpected run " << run.title().toStdString();
            const QString a = m_answers.front();
            m_answers.erase(m_answers.begin());
            if (run.kind() != platform::ModalRun::Kind::Window) {
                if (a.isEmpty())
                    run.cancel();
                else
                    run.answer(a);
                return;
            }
            // The box is inspected while it is open, before the press below can close it. The cast
            // to a reference throws if the window under this title is of another type.
            if (run.title() == "Image Too Big") {
                auto &box = dynamic_cast<MessageModal &>(run.window());
                m_trimBoxDefault = box.defaultButton() != nullptr;
                m_trimBoxCancel = box.cancelButton() ? box.cancelButton()->caption() : QString();
            }
            EXPECT_TRUE(run.press(a)) << a.toStdString();
        });
    }

    // A click on a button of the library, as the user makes it.
    void click(const char *name) { ASSERT_TRUE(ControlInput::click(m_lib, QString::fromLatin1(name))); }
    // A click on the thumbnail of the n-th picture in use, which selects it.
    void choose(int n)
    {
        // n counts from 1 and fills the grid row by row: n = 1 gives column 0, row 0, and n =
        // Columns + 1 gives column 0, row 1.
        const int column = (n - 1) % TImageView::Columns;
        const int row = (n - 1) / TImageView::Columns;
        const int middle = TImageView::Pitch / 2 + 8;
        ASSERT_TRUE(ControlInput::click(m_lib, QStringLiteral("ImageCanvas"),
                                        QPoint(middle + column * TImageView::Pitch, middle + row * TImageView::Pitch)));
    }

    // Writes a file into the test's temporary folder and returns its path. A failed write is
    // reported by EXPECT, because ASSERT cannot be used in a function that returns a value.
    QString pictureFile(const QString &name, const QImage &p)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_EQ(platform::writePictureFile(p, path), platform::SafeWriteResult::Written);
        return path;
    }

    // The model is large: on the heap, as everywhere.
    std::unique_ptr<HelpDocument> m_heldDoc = std::make_unique<HelpDocument>();
    // Declaration order matters here: the document must exist before the host that refers to it,
    // and the host before the dialog taken from it.
    HelpDocument &m_doc = *m_heldDoc;
    RecordingImageHost m_host{m_doc};
    ImageLibraryDlg &m_lib = m_host.imageLibraryDlg();
    QTemporaryDir m_dir;
    std::vector<QString> m_answers;
    QStringList m_titles, m_texts;
    // Starts as true so that a false later proves the trim box was seen and had no default button.
    bool m_trimBoxDefault = true;
    QString m_trimBoxCancel;
};

// One arrangement of slots, with the ID expected from GetNextPictureID and the image count
// expected after the call.
struct FreeSlotCase
{
    std::string name;
    std::vector<Slot> states; // slots 1.. in order; the count is their number
    std::int32_t id;
    std::int32_t count;
};

void PrintTo(const FreeSlotCase &c, std::ostream *os) { *os << c.name; }

class NextPictureID : public PictureLibrary, public ::testing::WithParamInterface<FreeSlotCase>
{
};

// The count is checked as well because the call itself changes the document: with no free slot it
// raises fImageCount to the ID it returns.
TEST_P(NextPictureID, TakesTheHighestFreeSlotElseTheNextOne)
{
    const FreeSlotCase &c = GetParam();
    for (std::size_t i = 0; i < c.states.size(); ++i)
        put(m_doc, std::int32_t(i + 1), c.states[i]);
    m_doc.fImageCount = std::int32_t(c.states.size());
    EXPECT_EQ(m_lib.GetNextPictureID(), c.id);
    EXPECT_EQ(m_doc.fImageCount, c.count);
}

using S = Slot;
// In the first row slots 2 and 5 are free, so 5 is taken and the count stays 6. In the rows with a
// pending or a deleted but marked slot 2, the search passes over it and takes slot 1. An undecoded
// slot has neither image nor mark, yet its string alone keeps it in use, so the count grows from 1
// to 2.
const FreeSlotCase kFreeSlotCases[] = {
    {"HighestFreeWins", {S::Picture, S::Free, S::Picture, S::Picture, S::Free, S::Picture}, 5, 6},
    {"NoneFreeGrowsTheCount", {S::Picture, S::Picture, S::Picture, S::Picture, S::Picture, S::Picture}, 7, 7},
    {"WaitingForTheLoaderIsNotFree", {S::Free, S::Pending}, 1, 2},
    {"DeletedWhileMarkedIsNotFree", {S::Free, S::DeletedMarked}, 1, 2},
    {"NotYetDrawnIsNotFree", {S::Undecoded}, 2, 2},
    {"EmptyLibrary", {}, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(PictureLibrary, NextPictureID, ::testing::ValuesIn(kFreeSlotCases),
                         [](const auto &info) { return info.param.name; });

TEST_F(PictureLibrary, AFullLibraryRefusesTheNewPictureWithANotice)
{
    // Odd slots get a decoded picture and even ones a pending picture, so no slot is free and the
    // count is already at its maximum.
    for (std::int32_t id = 1; id <= HelpDocument::MaxImages; ++id)
        put(m_doc, id, id % 2 ? Slot::Picture : Slot::Pending);
    m_doc.fImageCount = HelpDocument::MaxImages;
    const QString path = pictureFile("small.png", solid(3, 3));
    {
        // The path answers the chooser and "OK" closes the notice; the notice is therefore the
        // second text.
        auto scope = answering({path, "OK"});
        click("AddBtn");
    }
    EXPECT_EQ(m_doc.fImageCount, HelpDocument::MaxImages);
    ASSERT_EQ(m_texts.size(), 2);
    EXPECT_EQ(m_texts[1], "TOO MANY PICTURES.  The document holds at most 500 pictures.");
    EXPECT_EQ(m_lib.selection(), 0);
    EXPECT_TRUE(m_doc.fImage[2].isNull()) << "a pending picture is never overwritten";
}

// A source size, the replies to the questions in order, and the outcome. The size is not looked at
// when stored is false.
struct SizeCase
{
    std::string name;
    int w, h;
    std::vector<QString> answers;
    bool stored;
    QSize size;
};

void PrintTo(const SizeCase &c, std::ostream *os) { *os << c.name; }

class ProcessImageSize : public PictureLibrary, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(ProcessImageSize, AsksAboveTheLimitAndTrimsOrScales)
{
    const SizeCase &c = GetParam();
    // The left 200 columns and top 200 rows are red, the rest blue: a trim keeps only red.
    QImage source = solid(c.w, c.h, qRgb(0, 0, 255));
    // The bounds stop at the picture's own edge, since setPixel needs valid coordinates: a 201 x
    // 10 source is painted red for 10 rows only.
    for (int y = 0; y < std::min(c.h, 200); ++y)
        for (int x = 0; x < std::min(c.w, 200); ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    QImage result;
    QString pixels;
    auto scope = answering(c.answers);
    EXPECT_EQ(m_lib.ProcessImage(source, result, pixels), c.stored);
    // Replies left over mean that an expected question was not asked; a question too many fails in
    // the responder instead.
    EXPECT_TRUE(m_answers.empty()) << "questions asked: " << m_titles.join(", ").toStdString();
    if (!c.stored)
        return;
    EXPECT_EQ(result.size(), c.size);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    // The string has to describe the trimmed or scaled result and not the source, as it is stored
    // beside that picture.
    EXPECT_EQ(pixels, ViewConst::PictureToPixelString(result));
    // The bottom-right pixel tells which part was kept. For 300 x 150 trimmed to 200 x 150 it is
    // source pixel (199, 149), which is red; keeping the right-hand columns would end on blue.
    if (!c.answers.empty() && c.answers.back() == "Trim") {
        EXPECT_EQ(result.pixel(result.width() - 1, result.height() - 1), qRgb(255, 0, 0));
    }
}

// Scaling brings the longer side to 200 and rounds the other to the nearest pixel: 101 * 200 / 250
// = 80.8 gives 81, and 150 * 200 / 201 = 149.25 gives 149. One side over the limit is enough to
// ask, as 201 x 10 shows.
const SizeCase kSizeCases[] = {
    {"AtTheLimitNoQuestion", 200, 200, {}, true, {200, 200}},
    {"NoKeepsTheFullSize", 201, 10, {"No"}, true, {201, 10}},
    {"CancelStoresNothing", 201, 10, {"Cancel"}, false, {}},
    {"CancelAtTheSecondQuestion", 201, 10, {"Yes", "Cancel"}, false, {}},
    {"Scale400x100", 400, 100, {"Yes", "Scale"}, true, {200, 50}},
    {"Scale300x300", 300, 300, {"Yes", "Scale"}, true, {200, 200}},
    {"Scale250x101", 250, 101, {"Yes", "Scale"}, true, {200, 81}},
    {"Scale201x150", 201, 150, {"Yes", "Scale"}, true, {200, 149}},
    {"TrimKeepsTheLeftColumns", 300, 150, {"Yes", "Trim"}, true, {200, 150}},
    {"TrimKeepsTheTopRows", 150, 300, {"Yes", "Trim"}, true, {150, 200}},
};

INSTANTIATE_TEST_SUITE_P(PictureLibrary, ProcessImageSize, ::testing::ValuesIn(kSizeCases),
                         [](const auto &info) { return info.param.name; });

TEST_F(PictureLibrary, TheTrimQuestionHasNoDefaultAndNoCancelButton)
{
    QImage result;
    QString pixels;
    auto scope = answering({"Yes", "Trim"});
    ASSERT_TRUE(m_lib.ProcessImage(solid(300, 10), result, pixels));
    EXPECT_FALSE(m_trimBoxDefault);
    EXPECT_EQ(m_trimBoxCancel, "");
    EXPECT_EQ(m_titles, QStringList({"Confirmation", "Image Too Big"}));
    EXPECT_EQ(m_texts[1], Strings::MyGetString(10010));
}

// The wait box, the shared box shown without a button, is closed after the conversion: a
// shared box left open before is closed exactly when the wait box was used.
TEST_F(PictureLibrary, TheWaitBoxShowsAboveTenThousandPixelsOnly)
{
    // 100 x 100 is exactly 10,000 pixels and must leave the open box alone; 101 x 100 is 10,100
    // and must close it. Both stay within the limit of 200, so no question needs a reply.
    for (const QSize size : {QSize(100, 100), QSize(101, 100)}) {
        const auto box = MessageModal::shared();
        QImage result;
        QString pixels;
        ASSERT_TRUE(m_lib.ProcessImage(solid(size.width(), size.height()), result, pixels));
        EXPECT_EQ(MessageModal::sharedIfOpen() == nullptr, size.width() == 101) << size.width();
    }
}

// Slot 2 is free, so the new picture lands there and the count of 2 does not have to grow.
TEST_F(PictureLibrary, AddedPictureIsStoredSelectedAndUnmarked)
{
    put(m_doc, 1, Slot::Picture);
    put(m_doc, 2, Slot::Free);
    m_doc.fImageLoading[2] = false;
    m_doc.fImageCount = 2;
    const QString path = pictureFile("a.bmp", solid(40, 30, qRgb(1, 2, 3)));
    {
        auto scope = answering({path});
        click("AddBtn");
    }
    EXPECT_EQ(m_lib.selection(), 2);
    EXPECT_EQ(m_doc.fImageX[2], 40);
    EXPECT_EQ(m_doc.fImageY[2], 30);
    EXPECT_FALSE(m_doc.fImageLoading[2]);
    // QColor built from a pixel value ignores alpha, so the comparison does not depend on how the
    // BMP file treats it.
    EXPECT_EQ(QColor(m_doc.fImage[2].pixel(5, 5)), QColor(1, 2, 3));
    EXPECT_EQ(QString(m_doc.fImagePixelString[2]), ViewConst::PictureToPixelString(m_doc.fImage[2]));
    EXPECT_TRUE(m_lib.DeleteBtn.isEnabled());
    EXPECT_TRUE(m_lib.BackgroundLoadCheckBox.isVisible());
}

// The content is no image under any of the extensions. The count staying 0 shows that the file is
// rejected before a slot is taken.
TEST_F(PictureLibrary, AFileThatIsNoPictureIsReportedWithItsPath)
{
    for (const char *name : {"damaged.png", "old.pict", "layers.psd"}) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
        // Closing flushes the text to disk; the dialog opens the file while f is still in scope.
        f.close();
        auto scope = answering({path, "OK"});
        click("AddBtn");
        ASSERT_EQ(m_texts.size(), 2) << name;
        EXPECT_EQ(m_titles[1], "Error Message");
        EXPECT_EQ(m_texts[1], Strings::MyGetString(10029) + path);
        EXPECT_EQ(m_doc.fImageCount, 0);
    }
    auto scope = answering({""});
    click("AddBtn"); // cancelled: no box
    EXPECT_EQ(m_titles.size(), 1);
}

TEST_F(PictureLibrary, ReplaceKeepsTheIDAndTheMarkAndCancelKeepsTheOldPicture)
{
    put(m_doc, 1, Slot::Picture, 5, 5);
    // A mark on a picture that is already decoded must survive the replacement, which brings its
    // own image and size.
    m_doc.fImageLoading[1] = true;
    m_doc.fImageCount = 1;
    choose(1);
    ASSERT_EQ(m_lib.selection(), 1);
    const QString big = pictureFile("big.png", solid(300, 20, qRgb(9, 9, 9)));
    // The 300-pixel width asks first whether to reduce and then how. The two passes cancel at the
    // first and at the second question, and the old width of 5 must remain both times.
    for (const QString &cancelAt : {QStringLiteral("Cancel"), QStringLiteral("Yes")}) {
        std::vector<QString> answers{big, cancelAt};
        if (cancelAt == "Yes")
            answers.push_back("Cancel");
        auto scope = answering(answers);
        click("ReplaceBtn");
        EXPECT_EQ(m_doc.fImageX[1], 5);
    }
    {
        auto scope = answering({big, "No"});
        click("ReplaceBtn");
    }
    EXPECT_EQ(m_doc.fImageX[1], 300);
    EXPECT_EQ(m_doc.fImage[1].size(), QSize(300, 20));
    EXPECT_TRUE(m_doc.fImageLoading[1]);
    EXPECT_EQ(m_lib.selection(), 1);
    EXPECT_EQ(m_doc.fImageCount, 1);
}

struct DeleteCase
{
    std::string name;
    bool marked;
    std::int32_t nextID;
};

void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }

class DeletePicture : public PictureLibrary, public ::testing::WithParamInterface<DeleteCase>
{
};

// Deleting clears the string and the image but leaves the size and the mark. The mark then decides
// about reuse: without it slot 2 is handed out again, with it the next ID is 3.
TEST_P(DeletePicture, EmptiesTheSlotAndFreesItOnlyWithoutTheMark)
{
    put(m_doc, 1, Slot::Picture);
    put(m_doc, 2, Slot::Picture);
    m_doc.fImageLoading[2] = GetParam().marked;
    m_doc.fImageCount = 2;
    choose(2);
    ASSERT_EQ(m_lib.selection(), 2);
    click("DeleteBtn");
    EXPECT_TRUE(QString(m_doc.fImagePixelString[2]).isEmpty());
    EXPECT_TRUE(m_doc.fImage[2].isNull());
    EXPECT_EQ(m_doc.fImageX[2], 2);
    EXPECT_EQ(m_doc.fImageLoading[2], GetParam().marked);
    EXPECT_EQ(m_lib.selection(), 0);
    EXPECT_FALSE(m_lib.DeleteBtn.isEnabled());
    EXPECT_FALSE(m_lib.BackgroundLoadCheckBox.isVisible());
    // Asked last because GetNextPictureID may raise the image count.
    EXPECT_EQ(m_lib.GetNextPictureID(), GetParam().nextID);
}

INSTANTIATE_TEST_SUITE_P(PictureLibrary, DeletePicture,
                         ::testing::Values(DeleteCase{"Unmarked", false, 2}, DeleteCase{"Marked", true, 3}),
                         [](const auto &info) { return info.param.name; });

// Clearing the mark of a picture still waiting for the loader decodes it at once: it keeps
// its slot and shows.
TEST_F(PictureLibrary, ClearingTheMarkOfAWaitingPictureDecodesIt)
{
    put(m_doc, 1, Slot::Pending, 3, 4);
    m_doc.fImageCount = 1;
    choose(1);
    ASSERT_EQ(m_lib.selection(), 1);
    EXPECT_TRUE(m_lib.BackgroundLoadCheckBox.value());
    // Selecting the picture sets the check box from the document; that must not act like a user's
    // click, which would clear the mark and decode.
    EXPECT_TRUE(m_doc.fImageLoading[1]) << "showing the mark leaves it set";
    click("BackgroundLoadCheckBox");
    EXPECT_FALSE(m_lib.BackgroundLoadCheckBox.value());
    EXPECT_FALSE(m_doc.fImageLoading[1]);
    EXPECT_EQ(m_doc.fImage[1].size(), QSize(3, 4));
    // The decoded picture still occupies slot 1, so the next ID is 2.
    EXPECT_EQ(m_lib.GetNextPictureID(), 2);
    click("BackgroundLoadCheckBox");
    EXPECT_TRUE(m_doc.fImageLoading[1]);
}

TEST_F(PictureLibrary, ExportWritesTheFileAndTheClipboardDecodingAWaitingPicture)
{
    put(m_doc, 1, Slot::Pending, 6, 7);
    m_doc.fImageCount = 1;
    choose(1);
    ASSERT_EQ(m_lib.selection(), 1);
    const QString path = m_dir.filePath("out.bmp");
    {
        auto scope = answering({path});
        click("ExportBtn");
    }
    // Reading the file back shows that real pixels were written, although the slot held only a
    // pixel string before the export.
    const QImage written = platform::readPictureFile(path);
    ASSERT_EQ(written.size(), QSize(6, 7));
    EXPECT_EQ(QColor(written.pixel(0, 0)), QColor(10, 20, 30));
    EXPECT_FALSE(m_doc.fImage[1].isNull()) << "decoded before it was handed on";

    // Text replaces whatever the clipboard held, so a picture found after the click can only come
    // from the export.
    platform::setClipboardText(QStringLiteral("text"));
    click("ExportToClipboardBtn");
    ASSERT_TRUE(platform::clipboardHasPicture());
    EXPECT_EQ(platform::clipboardPicture().size(), QSize(6, 7));

    // No responder is needed: 6 x 7 is under the size limit, so adding asks nothing.
    click("AddFromClipboardBtn");
    EXPECT_EQ(m_lib.selection(), 2);
    EXPECT_EQ(m_doc.fImage[2].size(), QSize(6, 7));

    // With only text on the clipboard the button must add nothing, and the count stays at 2.
    platform::setClipboardText(QStringLiteral("no picture"));
    click("AddFromClipboardBtn");
    EXPECT_EQ(m_doc.fImageCount, 2);
}

// The loader keeps a picture it decoded out of a slot that was replaced or emptied meanwhile.
TEST_F(PictureLibrary, ReplaceAndDeleteDuringABackgroundDecodeWin)
{
    const QString replacement = pictureFile("r.png", solid(4, 4, qRgb(1, 1, 1)));
    // One colour group for each pixel of the 300 x 2 picture: 600 groups.
    const QString large = QStringLiteral("102030").repeated(600);
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "delete");
        // Slot 1 is put back to waiting by hand in both passes, since the first one leaves the
        // replacement in it.
        m_doc.fImageCount = 1;
        m_doc.fImage[1] = QImage();
        m_doc.fImageX[1] = 300;
        m_doc.fImageY[1] = 2;
        m_doc.fImagePixelString[1] = large;
        m_doc.fImageLoading[1] = true;
        choose(1);
        ASSERT_EQ(m_lib.selection(), 1);
        bool changed = false;
        auto scope = answering({replacement});
        // The zero timer fires when events are next processed, so the click is queued now and
        // arrives once the loader has been started.
        QTimer::singleShot(0, [&] {
            click(replace ? "ReplaceBtn" : "DeleteBtn");
            changed = true;
        });
        LoadPictures::start(m_doc);
        platform::YieldClockScope clock;
        clock.advance(15);
        platform::runBackgroundTasksToCompletion();
        // Without this check the results below could pass although the click never came.
        ASSERT_TRUE(changed);
        if (replace) {
            EXPECT_EQ(m_doc.fImage[1].size(), QSize(4, 4));
            EXPECT_EQ(QColor(m_doc.fImage[1].pixel(0, 0)), QColor(1, 1, 1));
        } else {
            EXPECT_TRUE(m_doc.fImage[1].isNull());
        }
    }
}

} // namespace
