// Each tab as it is drawn: the tab's fields with their text inked inside their frames, its
// buttons framed, the About text inked. The pictures are also saved for a person to look at,
// into the folder PROBELARK_SCREENSHOT_DIR names.
#include "probelark_fixture.h"

#include "platform/static_text.h"
#include "tests/support/picture_checks.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace {

using namespace picture_checks;
using ScreenshotTest = ProbelarkTest;

TEST_F(ScreenshotTest, EachTab)
{
    Probelark &w = window();
    w.Memo.setText(QStringLiteral("Event Class = abcd\rEvent ID = efgh\rString = hello"));
    w.ResponseEdit.setText(QStringLiteral("home:ann:Help:Veltorine.vtrn"));
    w.RequestEdit.setText(QStringLiteral("VeltorineGetFile"));
    w.ClipboardEdit.setText(QStringLiteral("YourApp:YourCommand"));
    w.CFClipboardEdit.setText(QStringLiteral("Contents"));
    // Per tab: the controls with a text, and the framed ones (fields and buttons).
    struct Shown
    {
        std::vector<const platform::Control *> inked;
        std::vector<const platform::Control *> framed;
    };
    const std::vector<Shown> tabs = {
        {{&w.AppPathEdit, &w.TopicIDEdit}, {&w.AppPathEdit, &w.TopicIDEdit, &w.LaunchBtn, &w.SendBtn}},
        {{&w.RequestEdit, &w.ResponseEdit}, {&w.RequestEdit, &w.ResponseEdit, &w.SendCommandBtn}},
        {{&w.Memo, &w.StaticText20}, {&w.Memo}},
        {{&w.ClipboardEdit, &w.StaticText21}, {&w.ClipboardEdit}},
        {{&w.ControlFileDataEdit, &w.CFClipboardEdit}, {&w.ControlFileDataEdit, &w.CFClipboardEdit, &w.WriteBtn}},
        {{&w.StaticText14}, {}},
    };
    ASSERT_EQ(w.TabPanel1.pageCount(), int(tabs.size()));
    const QString folder = qEnvironmentVariable("PROBELARK_SCREENSHOT_DIR");
    for (int tab = 0; tab < w.TabPanel1.pageCount(); ++tab) {
        SCOPED_TRACE(tab + 1);
        w.TabPanel1.setValue(tab);
        const QImage shot = w.contentWidget()->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(703, 329));
        for (const platform::Control *control : tabs[std::size_t(tab)].inked)
            EXPECT_GT(inkIn(shot, boxOf(*control)), 50) << control->name().toStdString();
        for (const platform::Control *control : tabs[std::size_t(tab)].framed)
            EXPECT_TRUE(framed(shot, boxOf(*control))) << control->name().toStdString();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("probelark-tab%1.png").arg(tab + 1))));
        }
    }
}

} // namespace
