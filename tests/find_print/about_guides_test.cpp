#include "find_print/about_dlg.h"
#include "find_print/guides_dlg.h"
#include "platform/app_folders.h"
#include "platform/launch.h"
#include "platform/resource_pictures.h"
#include "platform/text_fit.h"
#include "platform/window_grab.h"
#include "platform/url_opener.h"
#include "tests/support/control_input.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct TickCase
{
    int tick; // from 1, counted from a new window
    int blue;
    int size;
};

void PrintTo(const TickCase &c, std::ostream *os) { *os << "tick " << c.tick; }

class AboutTicks : public ::testing::TestWithParam<TickCase>
{
};

// The address swings between blue 40 and 200 and between 13 and 17 points: the step turns
// only past 80 and 180, after the tick that went past has moved the size.
TEST_P(AboutTicks, BlueAndSizeAfterTheTick)
{
    AboutDlg about;
    QWidget *url = about.URLStatic.widget();
    EXPECT_EQ(url->font().pixelSize(), 14);
    for (int i = 0; i < GetParam().tick; ++i)
        about.Timer1.fire();
    EXPECT_EQ(about.fBlue, GetParam().blue);
    EXPECT_EQ(url->font().pixelSize(), GetParam().size);
    EXPECT_TRUE(url->font().bold());
    EXPECT_EQ(url->palette().color(QPalette::WindowText), QColor(0, 0, GetParam().blue));
}

INSTANTIATE_TEST_SUITE_P(Swing, AboutTicks,
                         ::testing::Values(TickCase{1, 120, 15}, TickCase{2, 160, 16}, TickCase{3, 200, 17},
                                           TickCase{4, 160, 16}, TickCase{5, 120, 15}, TickCase{6, 80, 14},
                                           TickCase{7, 40, 13}, TickCase{8, 80, 14}, TickCase{11, 200, 17}),
                         [](const auto &info) { return "tick" + std::to_string(info.param.tick); });

// The name is drawn in 16-point bold of the desktop's font, whatever it is: it shows whole
// and stays above the notice under it.
TEST(AboutBox, TheProgramsNameShowsWhole)
{
    AboutDlg about;
    const QSize need = platform::textNeed(about.AppNameLabel);
    EXPECT_LE(need.width(), about.AppNameLabel.width());
    EXPECT_LE(need.height(), about.AppNameLabel.height());
    EXPECT_LE(about.AppNameLabel.top() + about.AppNameLabel.height(), about.StaticText1.top());
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        platform::grabWindow(about).save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/about.png");
}

TEST(AboutBox, ClickOnTheAddressOpensTheSiteAndIsNotHandled)
{
    QStringList opened;
    const platform::UrlOpenerScope opener([&opened](const QString &url) {
        opened << url;
        return true;
    });
    AboutDlg about;
    EXPECT_TRUE(ControlInput::click(about, QStringLiteral("URLStatic"), QPoint(3, 3)));
    EXPECT_EQ(opened, QStringList{AboutTexts::kWebAddress});
    // The label shows nothing a test can see of a press it is given, so that the press goes on
    // to it is read from the binding's answer.
    opened.clear();
    EXPECT_FALSE(about.URLStatic.onMouseDown(3, 3));
    EXPECT_EQ(opened, QStringList{AboutTexts::kWebAddress});
    EXPECT_EQ(about.StaticText1.text(), AboutTexts::kNoticeOfRights);
    EXPECT_EQ(about.Timer1.period(), 200);
    EXPECT_EQ(about.Timer1.mode(), platform::Timer::Mode::Multiple);
}

TEST(AboutBox, PictureIsOurOwnBannerOfTheWellsSize)
{
    const QImage picture = platform::resourcePicture(QStringLiteral("aboutpicture"));
    EXPECT_EQ(picture.size(), QSize(306, 76));
}

// A folder of guides beside the application, made by the test; the application folder is
// pointed at it for the test's life.
class GuidesFolder : public ::testing::Test
{
protected:
    GuidesFolder() : m_before(platform::applicationFolder()) { platform::setApplicationFolder(root.path()); }
    ~GuidesFolder() override { platform::setApplicationFolder(m_before); }

    QString guides() const { return root.filePath(QStringLiteral("Documents and Guides")); }
    void put(const QString &name) const
    {
        QDir().mkpath(QFileInfo(guides() + u'/' + name).path());
        QFile file(guides() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList rows(const TGuidesDlg &dlg) const
    {
        QStringList shown;
        for (int r = 0; r < dlg.DocumentListbox.listCount(); ++r)
            shown << dlg.DocumentListbox.list(r);
        shown.sort();
        return shown;
    }

    QTemporaryDir root;

private:
    QString m_before;
};

struct GuideCase
{
    const char *name;
    const char *files;  // "|" between names; "dir/" makes a folder, "->" a link
    const char *shown;  // the rows, sorted, "|" between
};

void PrintTo(const GuideCase &c, std::ostream *os) { *os << c.name; }

class GuidesList : public GuidesFolder, public ::testing::WithParamInterface<GuideCase>
{
};

TEST_P(GuidesList, ListsTheFilesWithoutTheirExtensions)
{
    for (const QString &item : QString::fromUtf8(GetParam().files).split(u'|')) {
        if (item.endsWith(u'/')) {
            QDir().mkpath(guides() + u'/' + item);
        } else if (item.startsWith(QStringLiteral("->"))) {
            put(QStringLiteral("target/Real.pdf"));
            QFile::link(guides() + QStringLiteral("/target/Real.pdf"), guides() + u'/' + item.mid(2));
        } else {
            put(item);
        }
    }
    TGuidesDlg dlg;
    dlg.Event_Open(); // as the Guides command opens it; no control of the window leads here
    const QString shown = QString::fromUtf8(GetParam().shown);
    EXPECT_EQ(rows(dlg), shown.isEmpty() ? QStringList() : shown.split(u'|'));
    EXPECT_EQ(dlg.fFileNames.CountStr(), dlg.DocumentListbox.listCount());
    EXPECT_EQ(dlg.left(), 100);
    EXPECT_EQ(dlg.top(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GuidesList,
    ::testing::Values(GuideCase{"extension removed", "Manual.pdf", "Manual"},
                      GuideCase{"no extension shows whole", "README", "README"},
                      GuideCase{"several dots lose only the last", "notes.v2.txt", "notes.v2"},
                      GuideCase{"leading only dot not listed", ".hidden|Shown.txt", "Shown"},
                      GuideCase{"two extensions give two rows", "Same.txt|Same.pdf", "Same|Same"},
                      GuideCase{"subfolders not listed nor entered", "Sub/|Sub/Inner.txt|Top.txt", "Top"},
                      GuideCase{"links skipped", "->Alias.pdf|Plain.pdf", "Plain"}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST_F(GuidesFolder, WithoutTheFolderTheListIsEmpty)
{
    TGuidesDlg dlg;
    dlg.Event_Open();
    EXPECT_EQ(dlg.DocumentListbox.listCount(), 0);
}

// A click opens its own row's file through the desktop's opener and hides the window; a
// click below the rows, or on a file gone since, only hides it.
TEST_F(GuidesFolder, ClickOpensTheRowsFileAndHides)
{
    put(QStringLiteral("Same.txt"));
    put(QStringLiteral("Same.pdf"));
    QStringList launched;
    const platform::LauncherScope launcher([&launched](const QString &, const QStringList &documents) {
        launched << documents;
        return true;
    });
    TGuidesDlg dlg;
    dlg.Event_Open();
    ASSERT_EQ(dlg.DocumentListbox.listCount(), 2);
    for (int row = 0; row < 2; ++row) {
        dlg.show();
        EXPECT_TRUE(ControlInput::clickRow(dlg, QStringLiteral("DocumentListbox"), row));
        EXPECT_FALSE(dlg.isVisible());
    }
    ASSERT_EQ(launched.size(), 2);
    EXPECT_NE(launched[0], launched[1]);
    for (const QString &path : launched)
        EXPECT_TRUE(path == guides() + QStringLiteral("/Same.txt") || path == guides() + QStringLiteral("/Same.pdf"))
            << path.toStdString();

    dlg.show();
    EXPECT_TRUE(ControlInput::clickBelowRows(dlg, QStringLiteral("DocumentListbox")));
    EXPECT_FALSE(dlg.isVisible());
    QFile::remove(guides() + QStringLiteral("/Same.txt"));
    QFile::remove(guides() + QStringLiteral("/Same.pdf"));
    dlg.show();
    EXPECT_TRUE(ControlInput::clickRow(dlg, QStringLiteral("DocumentListbox"), 0));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(launched.size(), 2);
}

} // namespace
