#include "document/help_document.h"
#include "foundation/line_break.h"
#include "foundation/pixel_string.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "platform/modal.h"
#include "tests/doubles/recording_image_host.h"
#include "platform/vector_shapes.h"
#include "tests/support/control_input.h"
#include "tests/support/wait_for.h"
#include "view/thumbnail_grid.h"

#include <memory>
#include <new>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

class LibraryWindow : public ::testing::Test
{
protected:
    void fill(std::int32_t count, QSize size = QSize(4, 4))
    {
        QImage p(size, QImage::Format_ARGB32);
        p.fill(Qt::green);
        const QString pixels = ViewConst::PictureToPixelString(p);
        for (std::int32_t id = 1; id <= count; ++id) {
            m_doc.fImage[id] = p;
            m_doc.fImageX[id] = size.width();
            m_doc.fImageY[id] = size.height();
            m_doc.fImagePixelString[id] = pixels;
        }
        m_doc.fImageCount = count;
    }
    // The model is large: on the heap, as everywhere.
    std::unique_ptr<HelpDocument> m_heldDoc = std::make_unique<HelpDocument>();
    HelpDocument &m_doc = *m_heldDoc;
    RecordingImageHost m_host{m_doc};
    ImageLibraryDlg &m_lib = m_host.imageLibraryDlg();

    // A press on the picture grid of the library, or of another window, at (x, y).
    static void clickCanvas(platform::Window &window, int x, int y)
    {
        ASSERT_TRUE(ControlInput::click(window, QStringLiteral("ImageCanvas"), QPoint(x, y)));
    }
};

// A thumbnail whose picture cannot be drawn: memory ran out while it painted.
class UndrawablePicture : public platform::PixmapShape
{
public:
    explicit UndrawablePicture(int &raised) : m_raised(raised) {}
    void paint(QPainter &) const override
    {
        ++m_raised;
        throw std::bad_alloc();
    }

private:
    int &m_raised;
};

// An error raised while the grid paints ends that paint and is reported once the paint is
// over, once a showing however often the grid fails again; the library goes on.
TEST_F(LibraryWindow, AnErrorWhilePaintingIsReportedAndTheLibraryGoesOn)
{
    fill(3);
    QStringList reports;
    int raised = 0;
    // One showing: the grid painted `paints` times with a thumbnail that cannot be drawn,
    // then a click on picture 2 and Done.
    const auto showing = [&](int paints) {
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            if (&run.window() != &m_lib) {
                // Answered as the user answers it: once the box waits in its own loop.
                reports << run.text();
                platform::Window *box = &run.window();
                QTimer::singleShot(0, [box] { box->find<platform::PushButton>(QStringLiteral("OK"))->push(); });
                return;
            }
            QWidget *canvas = m_lib.ImageCanvas.widget();
            const int raisedBefore = raised;
            const qsizetype reportsBefore = reports.size();
            for (int paint = 1; paint <= paints && raised == raisedBefore + paint - 1; ++paint) {
                // The window on screen; an activation draws the grid anew, so the picture
                // joins the grid just before it paints.
                EXPECT_TRUE(waitFor([&] { return canvas->window()->windowHandle()->isExposed(); }));
                QCoreApplication::processEvents();
                m_lib.fImageView->fObjects->append(std::make_shared<UndrawablePicture>(raised));
                canvas->repaint();
                EXPECT_EQ(raised, raisedBefore + paint) << "painted " << paint;
                EXPECT_TRUE(waitFor([&] { return reports.size() > reportsBefore; }));
            }
            QCoreApplication::processEvents();
            clickCanvas(m_lib, 182, 66);
            EXPECT_EQ(m_lib.selection(), 2) << "a click still selects";
            EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
        });
        return m_lib.pick(0);
    };
    const QString report = QStringLiteral("Exception in control ImageCanvas in window Image Library");
    EXPECT_EQ(showing(3), 2);
    EXPECT_EQ(reports, QStringList{report});
    EXPECT_EQ(showing(1), 2);
    EXPECT_EQ(reports, (QStringList{report, report})) << "the next showing reports again";
}

TEST_F(LibraryWindow, ButtonsFollowTheSelection)
{
    m_lib.Init();
    for (platform::PushButton *b : {&m_lib.DeleteBtn, &m_lib.ReplaceBtn, &m_lib.ExportBtn, &m_lib.ExportToClipboardBtn})
        EXPECT_FALSE(b->isEnabled()) << b->name().toStdString();
    for (platform::PushButton *b : {&m_lib.AddBtn, &m_lib.AddFromClipboardBtn, &m_lib.OKBtn})
        EXPECT_TRUE(b->isEnabled()) << b->name().toStdString();
    EXPECT_FALSE(m_lib.BackgroundLoadCheckBox.isVisible());

    fill(10);
    m_doc.fImageLoading[2] = true;
    m_lib.Init();
    clickCanvas(m_lib, 182, 66);
    EXPECT_EQ(m_lib.selection(), 2);
    EXPECT_TRUE(m_lib.DeleteBtn.isEnabled());
    EXPECT_TRUE(m_lib.BackgroundLoadCheckBox.isVisible());
    EXPECT_TRUE(m_lib.BackgroundLoadCheckBox.value());
    clickCanvas(m_lib, 300, 150); // an empty cell of the last row
    EXPECT_EQ(m_lib.selection(), 2) << "a click on an empty cell keeps the selection";
    clickCanvas(m_lib, 66, 150);
    EXPECT_EQ(m_lib.selection(), 9);
    EXPECT_FALSE(m_lib.BackgroundLoadCheckBox.value());
}

struct ScrollCase
{
    std::string name;
    std::int32_t pictures, selected, value;
};

void PrintTo(const ScrollCase &c, std::ostream *os) { *os << c.name; }

class LibraryScroll : public LibraryWindow, public ::testing::WithParamInterface<ScrollCase>
{
};

TEST_P(LibraryScroll, ThePickerFramesTheSelectedRow)
{
    const ScrollCase &c = GetParam();
    fill(c.pictures);
    std::int32_t value = -1;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        // Shown, the window comes to the front once the window system says so.
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_host.fImageLibraryDlgActive);
        value = m_lib.ImageScrollBar.value();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(run.window().contentWidget(), &press);
    });
    EXPECT_EQ(m_lib.pick(c.selected), c.selected) << "Return is Done";
    EXPECT_FALSE(m_lib.isVisible());
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(LibraryWindow, LibraryScroll,
                         ::testing::Values(ScrollCase{"Picture60", 100, 60, 812}, ScrollCase{"Picture100", 100, 100, 970},
                                           ScrollCase{"FirstRowStays", 100, 3, 0}, ScrollCase{"FitsTheCanvas", 20, 20, 0}),
                         [](const auto &info) { return info.param.name; });

// The image dialog steps aside for the picker and goes on in its opener's showing; Done
// with nothing selected keeps the picture.
TEST_F(LibraryWindow, TheImageDialogPicksAPictureWithinItsShowing)
{
    ViewConst::gCR = QStringLiteral("\r");
    fill(3);
    ImageDefnDlg dlg(m_host);
    dlg.fImageID = 0;
    dlg.DrawPicture(0);
    dlg.HotspotBtn.setVisible(false);
    int libraryRuns = 0;
    std::int32_t clickAt = 182;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        if (&run.window() == &m_lib) {
            ++libraryRuns;
            EXPECT_FALSE(dlg.isVisible());
            if (clickAt)
                clickCanvas(m_lib, clickAt, 66);
            EXPECT_TRUE(run.press("OKBtn"));
            return;
        }
        ASSERT_EQ(&run.window(), &dlg);
        clickCanvas(dlg, 50, 50);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.fImageID, 2);
        EXPECT_TRUE(dlg.HotspotBtn.isVisible());
        EXPECT_EQ(dlg.IDLabel.text(), "Picture ID = 2");
        clickAt = 0; // the next pick: Done with nothing newly chosen keeps 2
        clickCanvas(dlg, 50, 50);
        EXPECT_EQ(dlg.fImageID, 2);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(run.press("OKBtn"));
    });
    platform::runModal(dlg);
    EXPECT_EQ(libraryRuns, 2);
    EXPECT_EQ(dlg.fBtnName, "OKBtn");
    EXPECT_FALSE(dlg.isVisible());
}

struct PreviewCase
{
    std::string name;
    QSize picture, shown;
};

void PrintTo(const PreviewCase &c, std::ostream *os) { *os << c.name; }

class ImagePreview : public LibraryWindow, public ::testing::WithParamInterface<PreviewCase>
{
};

TEST_P(ImagePreview, FillsTheCanvasAsFarAsItsProportionsLet)
{
    fill(1, GetParam().picture);
    ImageDefnDlg dlg(m_host);
    dlg.DrawPicture(1);
    EXPECT_EQ(dlg.preview().size(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(LibraryWindow, ImagePreview,
                         ::testing::Values(PreviewCase{"Wide", {200, 50}, {100, 25}}, PreviewCase{"SmallTall", {30, 40}, {75, 100}},
                                           PreviewCase{"Large", {640, 480}, {100, 75}}, PreviewCase{"Odd", {150, 99}, {100, 66}}),
                         [](const auto &info) { return info.param.name; });

} // namespace
