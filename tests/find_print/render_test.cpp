/*
 * Fills the find and print windows with known content, grabs their pictures and checks the exact
 * size and the presence of dark pixels where text belongs. Counting dark pixels against a low
 * limit, instead of comparing with a stored picture, lets the tests pass with different font
 * rendering. Content has to be in place before the grab, since the picture is taken once, while
 * the window is shown.
 */
#include "find_documents.h"

#include "find_print/about_dlg.h"
#include "find_print/find_replace_dlg.h"
#include "find_print/find_topics_dlg.h"
#include "find_print/guides_dlg.h"
#include "find_print/list_topics_dlg.h"
#include "platform/app_folders.h"
#include "platform/resource_pictures.h"
#include "platform/window_grab.h"
#include "tests/doubles/recording_find_host.h"
#include "tests/support/control_input.h"
#include "tests/support/module_globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The windows as drawn, saved for a look; each must show its controls' text in black.
class FindRendering : public ::testing::Test
{
protected:
    QImage grab(platform::Window &window, const char *name)
    {
        window.show();
        const QImage picture = platform::grabWindow(window);
        QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
        // The folder macro has to be a string literal, as it is joined to "/" at compile time. The
        // PNG is a by-product; the checks use the returned picture.
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/") + QString::fromLatin1(name) + QStringLiteral(".png"));
        window.hide();
        return picture;
    }
    // Counts pixels with a grey value below 96 on the scale of 0 to 255, which leaves out the pale
    // edges of smoothed letters. The bottom and right of a QRect are inclusive, hence `<=`:
    // QRect(14, 14, 80, 20) covers x 14 to 93 and y 14 to 33. The area must lie inside the
    // picture.
    static int darkPixels(const QImage &picture, const QRect &area)
    {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
        }
        return dark;
    }

    ModuleGlobalsScope globals;
    std::unique_ptr<HelpDocument> doc = findDocument({
        {QStringLiteral("Getting started"), QStringLiteral("Print the page")},
        {QStringLiteral("Printing"), QStringLiteral("print it all")},
        {QStringLiteral("Settings"), QStringLiteral("nothing")},
    });
    RecordingFindHost host{*doc};
};

TEST_F(FindRendering, FindTopicsListsItsRows)
{
    FindTopicsDlg dlg(host);
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("print"));
    // The search fills the list, so it has to run before the grab.
    EXPECT_TRUE(ControlInput::click(dlg, QStringLiteral("SearchBtn")));
    const QImage picture = grab(dlg, "find_topics");
    // An assertion that ends the test, so that the pixel reads below do not run on a picture of
    // another size.
    ASSERT_EQ(picture.size(), QSize(557, 337));
    EXPECT_GT(darkPixels(picture, QRect(205, 16, 200, 40)), 30) << "the found titles";
}

TEST_F(FindRendering, FindAndReplace)
{
    FindReplaceDlg dlg(host);
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("print"));
    dlg.ReplaceEdit.setText(QStringLiteral("output"));
    const QImage picture = grab(dlg, "find_replace");
    ASSERT_EQ(picture.size(), QSize(431, 173));
    EXPECT_GT(darkPixels(picture, QRect(14, 14, 80, 20)), 20) << "Find what:";
}

TEST_F(FindRendering, ListTopics)
{
    ListTopicsDlg dlg(host);
    dlg.Init();
    const QImage picture = grab(dlg, "list_topics");
    ASSERT_EQ(picture.size(), QSize(519, 355));
    EXPECT_GT(darkPixels(picture, QRect(22, 124, 200, 60)), 30) << "the topic rows";
    EXPECT_GT(darkPixels(picture, QRect(20, 318, 318, 34)), 30) << "both lines of the hint";
}

TEST_F(FindRendering, AboutBoxShowsItsPicture)
{
    AboutDlg about;
    about.ImageWell1.setImage(platform::resourcePicture(QStringLiteral("aboutpicture")));
    // With the timer off and fired once by hand, the picture shows the state after a tick without
    // waiting for one.
    about.Timer1.setMode(platform::Timer::Mode::Off);
    about.Timer1.fire();
    const QImage picture = grab(about, "about_box");
    ASSERT_EQ(picture.size(), QSize(326, 306));
    const QImage banner = platform::resourcePicture(QStringLiteral("aboutpicture"));
    // Expects the banner unscaled with its corner at (10, 14): its pixel (2, 2) then lands on (12,
    // 16).
    EXPECT_EQ(picture.pixelColor(12, 16), banner.pixelColor(2, 2)) << "the banner in its well";
    EXPECT_GT(darkPixels(picture, QRect(10, 96, 306, 20)), 30) << "the name and version";
}

TEST_F(FindRendering, GuidesListTheirDocuments)
{
    QTemporaryDir root;
    // The application folder is shared by the whole process, so the old value is kept to be put
    // back.
    const QString before = platform::applicationFolder();
    platform::setApplicationFolder(root.path());
    const QString folder = root.filePath(QStringLiteral("Documents and Guides"));
    QDir().mkpath(folder);
    for (const char *name : {"Authoring Guide.pdf", "Reader Guide.pdf", "Release Notes.txt"}) {
        QFile file(folder + u'/' + QString::fromLatin1(name));
        // Opening for writing creates the file, and it closes when `file` leaves the loop body.
        // Empty files will do, as the names are what the list shows.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TGuidesDlg dlg;
    dlg.Event_Open();
    const QImage picture = grab(dlg, "guides");
    // Put back before the size check, which ends the test at once when it fails and would leave
    // the temporary folder set for later tests.
    platform::setApplicationFolder(before);
    ASSERT_EQ(picture.size(), QSize(375, 158));
    EXPECT_GT(darkPixels(picture, QRect(22, 16, 200, 50)), 30) << "the guide rows";
}

} // namespace
