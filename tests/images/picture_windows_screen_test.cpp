// The picture windows on a real display: what they draw, grabbed. With VELTORINE_SHOTS set
// to a folder, the grabs are kept there to look at.
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "foundation/pixel_string.h"
#include "images/hotspot_dlg.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "platform/window_grab.h"
#include "tests/doubles/recording_image_host.h"
#include "view/thumbnail_grid.h"

#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void keep(const QImage &grab, const char *name)
{
    const QString folder = qEnvironmentVariable("VELTORINE_SHOTS");
    if (!folder.isEmpty())
        grab.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

QImage gradient(int w, int h, int hue)
{
    QImage p(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, QColor::fromHsv(hue, 80 + 170 * x / w, 255 - 120 * y / h).rgb());
    return p;
}

class PictureWindowsOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        const QImage pictures[] = {gradient(200, 120, 0), gradient(80, 80, 120), gradient(300, 120, 220),
                                   gradient(120, 200, 60)};
        for (int id = 1; id <= 4; ++id) {
            const QImage &p = pictures[id - 1];
            m_doc.fImage[id] = id == 3 ? QImage() : p; // picture 3 still waits for the loader
            m_doc.fImageLoading[id] = id == 3;
            m_doc.fImageX[id] = p.width();
            m_doc.fImageY[id] = p.height();
            m_doc.fImagePixelString[id] = ViewConst::PictureToPixelString(p);
        }
        m_doc.fImageCount = 4;
        m_doc.fActionCount = 2;
        m_doc.fActionTitle[1] = QStringLiteral("Show the map");
        m_doc.fActionTitle[2] = QStringLiteral("Play the tune");
    }
    // The model is large: on the heap, as everywhere.
    std::unique_ptr<HelpDocument> m_heldDoc = std::make_unique<HelpDocument>();
    HelpDocument &m_doc = *m_heldDoc;
    RecordingImageHost m_host{m_doc};
};

TEST_F(PictureWindowsOnScreen, LibraryFramesTheSelectedPicture)
{
    ImageLibraryDlg &lib = m_host.imageLibraryDlg();
    lib.Init();
    lib.fImageView->fSelected = 2;
    lib.show();
    settle();
    ASSERT_TRUE(m_host.fImageLibraryDlgActive) << "the library came to the front";
    const QImage grab = platform::grabWindow(lib);
    keep(grab, "image_library.png");
    // Picture 2's cell: its blue frame one pixel outside the 100 x 100 area at 132..232.
    EXPECT_EQ(QColor(grab.pixel(20 + 131, 14 + 60)), QColor(0, 0, 255));
    lib.hide();
}

TEST_F(PictureWindowsOnScreen, ImageDialogShowsThePickedPicture)
{
    ImageDefnDlg dlg(m_host);
    dlg.fImageID = 4;
    dlg.DrawPicture(4);
    dlg.HotspotBtn.setVisible(true);
    dlg.show();
    settle();
    const QImage grab = platform::grabWindow(dlg);
    keep(grab, "image_dialog.png");
    // 120 x 200 shows as 60 x 100 at the canvas's top-left; right of it the canvas is empty.
    const QColor shown(grab.pixel(19 + 5, 13 + 5));
    const QColor source(gradient(120, 200, 60).pixel(10, 10));
    EXPECT_LE(std::abs(shown.red() - source.red()) + std::abs(shown.green() - source.green()) +
                  std::abs(shown.blue() - source.blue()),
              6)
        << "smoothed, not another picture";
    EXPECT_NE(QColor(grab.pixel(19 + 90, 13 + 5)), shown);
    dlg.hide();
}

TEST_F(PictureWindowsOnScreen, HotspotEditorOutlinesTheSelectedHotSpot)
{
    THotspotDlg editor(m_doc);
    editor.Init(3, QString()); // waiting for the loader: decoded at once
    EXPECT_FALSE(editor.fScaledPicture.isNull());
    editor.Init(1, QStringLiteral("20,40,100,160,1|0,0,10,10,2"));
    editor.HotspotList.setListIndex(0);
    editor.show();
    settle();
    const QImage grab = platform::grabWindow(editor);
    keep(grab, "hotspot_editor.png");
    // 200 x 120 fits at 1:1: the outline's top edge runs along y = 20 from x = 40.
    EXPECT_EQ(QColor(grab.pixel(20 + 100, 18 + 20)), QColor(255, 0, 0));
    EXPECT_NE(QColor(grab.pixel(20 + 100, 18 + 60)), QColor(255, 0, 0));
    editor.hide();
}

} // namespace
