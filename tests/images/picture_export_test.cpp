// A picture exported from the library under a name this system cannot write, or into a folder
// that is not there, is reported with the path the user gave; the chooser offers only the
// formats that can be written.
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "foundation/pixel_string.h"
#include "foundation/strings.h"
#include "images/image_library_dlg.h"
#include "platform/background_task.h"
#include "platform/modal.h"
#include "tests/doubles/recording_image_host.h"
#include "tests/support/control_input.h"
#include "view/thumbnail_grid.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

struct ExportCase
{
    std::string name;
    QString file; // inside a fresh folder
    // True when the failure rests on the image format, so the case is skipped where the installed
    // Qt can write it; false when the folder is at fault and the case runs on any system.
    bool byItsFormat;
};

void PrintTo(const ExportCase &c, std::ostream *os) { *os << c.name; }

class FailedExport : public ::testing::TestWithParam<ExportCase>
{
protected:
    // Fills slot 1 as a decoded picture, with image, size and pixel string in agreement, before
    // Init runs, so that the dialog has one picture to click.
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        QImage picture(6, 7, QImage::Format_ARGB32);
        picture.fill(qRgb(10, 20, 30));
        m_doc.fImage[1] = picture;
        m_doc.fImageX[1] = 6;
        m_doc.fImageY[1] = 7;
        m_doc.fImagePixelString[1] = ViewConst::PictureToPixelString(picture);
        m_doc.fImageCount = 1;
        m_lib.Init();
    }
    void TearDown() override { platform::cancelBackgroundTasks(nullptr); }

    // Members are built in this order and destroyed in reverse: the reference, the host and the
    // dialog each depend on what stands above them, so the document must stay first.
    std::unique_ptr<HelpDocument> m_heldDoc = std::make_unique<HelpDocument>();
    HelpDocument &m_doc = *m_heldDoc;
    RecordingImageHost m_host{m_doc};
    ImageLibraryDlg &m_lib = m_host.imageLibraryDlg();
    QTemporaryDir m_dir;
};

TEST_P(FailedExport, IsReportedWithItsPath)
{
    // filePath joins the names and creates nothing, so "Missing/Picture 1.png" points into a
    // folder that does not exist.
    const QString path = m_dir.filePath(GetParam().file);
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (GetParam().byItsFormat && QImageWriter::supportedImageFormats().contains(format))
        GTEST_SKIP() << "this system writes " << format.constData();

    QStringList offered;
    QStringList boxes;
    // The chooser is answered with the bad path and its formats are kept; any other run is noted
    // as "title: text" and closed with OK.
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        if (run.kind() == platform::ModalRun::Kind::SaveFile) {
            offered = run.items();
            run.answer(path);
            return;
        }
        boxes << run.title() + QStringLiteral(": ") + run.text();
        run.press(QStringLiteral("OK"));
    });
    const int middle = TImageView::Pitch / 2 + 8;
    ASSERT_TRUE(ControlInput::click(m_lib, QStringLiteral("ImageCanvas"), QPoint(middle, middle)));
    ASSERT_EQ(m_lib.selection(), 1);
    ASSERT_TRUE(ControlInput::click(m_lib, QStringLiteral("ExportBtn")));

    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered.contains(QStringLiteral(".png")));
    // Qt lists its formats without a dot, so mid(1) turns ".png" into "png" before the lookup.
    for (const QString &extension : offered)
        EXPECT_TRUE(QImageWriter::supportedImageFormats().contains(extension.mid(1).toLatin1())) << extension.toStdString();
    // Comparing whole lists also proves that one box appeared and no second one. The two carriage
    // returns match the gCR set in SetUp.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Error Message: ") + Strings::MyGetString(346) + QStringLiteral("\r\r") +
                                 path});
    EXPECT_FALSE(QFileInfo::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Pictures, FailedExport,
                         ::testing::Values(ExportCase{"GifName", QStringLiteral("Picture 1.gif"), true},
                                           ExportCase{"UnknownExtension", QStringLiteral("Picture 1.xyz"), true},
                                           ExportCase{"MissingFolder", QStringLiteral("Missing/Picture 1.png"), false}),
                         [](const auto &info) { return info.param.name; });

} // namespace
