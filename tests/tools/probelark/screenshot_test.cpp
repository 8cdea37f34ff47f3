// Not a check of pixels: each tab is saved as a picture for a person to look at, into the
// folder PROBELARK_SCREENSHOT_DIR names.
#include "probelark_fixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using ScreenshotTest = ProbelarkTest;

TEST_F(ScreenshotTest, EachTab)
{
    Probelark &w = window();
    w.Memo.setText(QStringLiteral("Event Class = abcd\rEvent ID = efgh\rString = hello"));
    w.ResponseEdit.setText(QStringLiteral("home:ann:Help:Veltorine.vtrn"));
    w.RequestEdit.setText(QStringLiteral("VeltorineGetFile"));
    w.ClipboardEdit.setText(QStringLiteral("YourApp:YourCommand"));
    w.CFClipboardEdit.setText(QStringLiteral("Contents"));
    const QString folder = qEnvironmentVariable("PROBELARK_SCREENSHOT_DIR");
    for (int tab = 0; tab < w.TabPanel1.pageCount(); ++tab) {
        w.TabPanel1.setValue(tab);
        const QImage shot = w.contentWidget()->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(703, 329));
        if (!folder.isEmpty()) {
            EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("probelark-tab%1.png").arg(tab + 1))));
        }
    }
}

} // namespace
