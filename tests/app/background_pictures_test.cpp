// A picture marked for background loading reaches the picture windows that are open and
// active when the loader ends: the library's grid and the image dialog's preview show it
// decoded, not the loading placeholder.
#include "form_fixture.h"
#include "picture_documents.h"
#include "topic_documents.h"

#include "foundation/line_break.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "platform/background_task.h"
#include "platform/resource_pictures.h"
#include "platform/yield.h"
#include "view/thumbnail_grid.h"

#include <QApplication>
#include <optional>

namespace {

// Picture 1 waits for the loader; picture 2 is read at once. Nothing runs the loader
// until the test says so: no yield turns while the window opens.
class BackgroundPictures : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ViewConst::gCR = QStringLiteral("\r");
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")}},
                                  [](HelpDocument &d) { putPictures(d, 2, QSize(40, 40), {1}); }));
        m_noYields.emplace();
        open();
    }
    void TearDown() override
    {
        m_noYields.reset();
        FormFixture::TearDown();
    }

    // The window comes to the front, as the window system tells it.
    static void activate(platform::Window &window) { QApplication::setActiveWindow(window.contentWidget()); }

    // The colour the library's canvas shows at the centre of picture id's cell (first row).
    static QRgb cellCentre(ImageLibraryDlg &library, std::int32_t id)
    {
        return paintedCanvas(library.ImageCanvas).pixel(TImageView::Pitch * id - TImageView::PictureSide / 2, 66);
    }

    std::optional<platform::NoYieldScope> m_noYields;
};

TEST_F(BackgroundPictures, ReachTheOpenLibrary)
{
    bool ran = false;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        auto &library = dynamic_cast<ImageLibraryDlg &>(run.window());
        activate(library);
        ASSERT_TRUE(m_form->imageHost().fImageLibraryDlgActive);
        ASSERT_TRUE(doc().picture(1).isNull()) << "the loader has not run yet";
        EXPECT_NE(cellCentre(library, 1), pictureColor(1));
        EXPECT_EQ(cellCentre(library, 2), pictureColor(2));

        platform::runBackgroundTasksToCompletion();
        EXPECT_FALSE(doc().picture(1).isNull());
        EXPECT_EQ(cellCentre(library, 1), pictureColor(1)) << "the grid shows the decoded picture";
        EXPECT_EQ(cellCentre(library, 2), pictureColor(2));
        ran = true;
        run.press(QStringLiteral("Done"));
    });
    m_form->imageHost().ImagesBtnClick();
    EXPECT_TRUE(ran);
}

TEST_F(BackgroundPictures, ReachTheOpenImageDialog)
{
    bool ran = false;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        auto &dialog = dynamic_cast<ImageDefnDlg &>(run.window());
        activate(dialog);
        ASSERT_TRUE(m_form->imageHost().fImageDefnDlgActive);
        ASSERT_TRUE(doc().picture(1).isNull()) << "the loader has not run yet";
        EXPECT_EQ(dialog.preview(), platform::resourcePicture(QStringLiteral("pictureloading")));

        platform::runBackgroundTasksToCompletion();
        ASSERT_FALSE(dialog.preview().isNull());
        EXPECT_EQ(dialog.preview().size(), QSize(100, 100));
        EXPECT_EQ(dialog.preview().pixel(50, 50), pictureColor(1)) << "the preview shows the decoded picture";
        ran = true;
        run.press(QStringLiteral("CancelBtn"));
    });
    QString attributes = QStringLiteral("Harbour//1");
    EXPECT_FALSE(m_form->imageHost().DoImageDefinition(attributes));
    EXPECT_TRUE(ran);
}

} // namespace
