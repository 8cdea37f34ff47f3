#include "action_run_fixture.h"

#include "actions/movie_window.h"
#include "actions/popup_message.h"
#include "actions/popup_message_window.h"
#include "platform/clipboard.h"
#include "platform/movie_player.h"
#include "platform/window_grab.h"
#include "tests/support/mouse_input.h"
#include "tests/support/stand_in_movies.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <ostream>

namespace {


struct NoteCase
{
    const char *name;
    const char *message;
    const char *size;
    std::int32_t width;
    std::int32_t lines; // the lines the memo shows; 0 for a requested height
    std::int32_t height;
};

void PrintTo(const NoteCase &c, std::ostream *os) { *os << c.name; }

class NoteSizes : public ActionRun, public ::testing::WithParamInterface<NoteCase>
{
};

// The note's height follows the lines its memo shows at the width just set: 14 pixels a
// line and 16 more, a text ending in a line break counting its empty last line.
TEST_P(NoteSizes, WidthFromTheLongestFieldHeightFromTheShownLines)
{
    const NoteCase &c = GetParam();
    setAction(2, ActionKind::Message, QString::fromUtf8(c.message), QString::fromUtf8(c.size));
    m_runner.DoAction(2, 500, 400);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    ASSERT_TRUE(note.isVisible());
    EXPECT_EQ(note.width(), c.width);
    EXPECT_EQ(note.height(), c.height);
    if (c.lines != 0) {
        EXPECT_EQ(note.Memo.lineNumAtCharPos(int(note.Memo.text().size())) + 1, c.lines);
    }
    EXPECT_EQ(note.left(), 500 - c.width / 2);
    EXPECT_EQ(note.top(), 400 - c.height / 2);
    // The memo keeps its margin of 5 pixels.
    EXPECT_EQ(QRect(note.Memo.left(), note.Memo.top(), note.Memo.width(), note.Memo.height()),
              QRect(5, 5, c.width - 10, c.height - 10));
}

const NoteCase kNotes[] = {
    {"Empty", "", "", 70, 1, 30},
    {"TwoShortLines", "ab|cd", "", 70, 2, 44},
    {"LeadingEmptyFieldLeavesNoLine", "|Hello", "", 70, 1, 30},
    {"EmptyMiddleFieldLeavesALine", "Hello||World", "", 70, 3, 58},
    {"TrailingBarCountsTheEmptyLastLine", "Hi|", "", 70, 2, 44},
    {"RequestedSize", "Hello|World", "120,45", 120, 0, 45},
    {"RequestedSizeOutOfRange", "Hello", "2000,5", 22, 0, 22},
};

INSTANTIATE_TEST_SUITE_P(Notes, NoteSizes, ::testing::ValuesIn(kNotes),
                         [](const ::testing::TestParamInfo<NoteCase> &info) { return std::string(info.param.name); });

class ActionWindows : public ActionRun
{
};

TEST_F(ActionWindows, ALongMessageWrapsAndGrowsByItsLines)
{
    QStringList words;
    for (int i = 0; i < 30; ++i)
        words << QStringLiteral("word");
    const QString longField = words.join(u' '); // 149 characters
    setAction(2, ActionKind::Message, longField);
    m_runner.DoAction(2, 500, 400);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    EXPECT_EQ(note.width(), 400);
    const int lines = note.Memo.lineCount();
    EXPECT_GE(lines, 2);
    EXPECT_EQ(note.height(), lines * 14 + 16);
}

// A second message reuses the one note: its text, size and place change.
TEST_F(ActionWindows, ASecondMessageReplacesTheFirst)
{
    setAction(1, ActionKind::Message, QStringLiteral("First"), QStringLiteral("200,100"));
    setAction(2, ActionKind::Message, QStringLiteral("Second|line"), QStringLiteral("120,45"));
    m_runner.DoAction(1, 300, 300);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    ASSERT_TRUE(note.isVisible());
    m_runner.DoAction(2, 500, 400);
    EXPECT_EQ(&m_runner.popupMessageDlg(), &note);
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.Memo.text(), QStringLiteral("Second\rline"));
    EXPECT_EQ(QRect(note.left(), note.top(), note.width(), note.height()), QRect(440, 378, 120, 45));
}

// Shown offscreen, hidden by a click into its text; the next message shows it again.
TEST_F(ActionWindows, TheNoteHidesOnAClickIntoIt)
{
    setAction(2, ActionKind::Message, QStringLiteral("Click me"));
    m_runner.DoAction(2, 200, 200);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    ASSERT_TRUE(note.isVisible());
    QWidget *text = note.Memo.widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_NE(text, nullptr);
    pressAt(text, QPoint(10, 5));
    EXPECT_FALSE(note.isVisible());
    m_runner.DoAction(2, 200, 200);
    EXPECT_TRUE(note.isVisible());
}

// Turning to another window, such as the main window, takes the note away.
TEST_F(ActionWindows, TheNoteHidesWhenAnotherWindowIsActivated)
{
    platform::Window other(platform::Window::Frame::Document, QStringLiteral("Other"), 300, 200);
    other.show();
    setAction(2, ActionKind::Message, QStringLiteral("Look here"));
    m_runner.DoAction(2, 200, 200);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    ASSERT_TRUE(note.isVisible());
    ASSERT_TRUE(waitFor([&note] { return note.contentWidget()->isActiveWindow(); }));
    other.contentWidget()->activateWindow();
    EXPECT_TRUE(waitFor([&note] { return !note.isVisible(); }));
}

// The note as it looks, kept in the build folder: yellow, borderless, black system text.
TEST_F(ActionWindows, TheNoteLooksLikeANote)
{
    setAction(2, ActionKind::Message, QStringLiteral("Press Start to begin.|Your changes are kept."));
    m_runner.DoAction(2, 400, 300);
    PopupMessageDlg &note = m_runner.popupMessageDlg();
    const QImage picture = platform::grabWindow(note);
    ASSERT_EQ(picture.size(), QSize(note.width(), note.height()));
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/popup_message.png"));

    const QColor yellow(0xFF, 0xFF, 0x66);
    EXPECT_EQ(picture.pixelColor(1, 1), yellow) << "the margin";
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), yellow) << "no border or scroll bar";
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
    }
    EXPECT_GT(dark, 50) << "the text is drawn in black";
}

// The movie window shows while its movie plays and hides when it stops, at its end or by the
// user; the next movie reuses it.
TEST_F(ActionWindows, TheMovieWindowHidesWhenPlaybackStops)
{
    StandInMovies movies;
    movies.size = QSize(100, 80);
    setAction(6, ActionKind::QuickTime, QStringLiteral("$$VeltorineFolder$$clip.mov"));
    m_runner.DoAction(6, 300, 200);
    MovieDlg &movie = m_runner.movieDlg();
    ASSERT_TRUE(movie.isVisible());
    EXPECT_EQ(movie.title(), QStringLiteral("Movie"));
    EXPECT_EQ(movie.frame(), platform::Window::Frame::Floating);
    EXPECT_EQ(QRect(movie.left(), movie.top(), movie.width(), movie.height()), QRect(249, 159, 102, 82));
    EXPECT_TRUE(movie.MoviePlayer1.hasBorder());
    EXPECT_TRUE(movie.MoviePlayer1.isPlaying());

    movies.last->stop();
    EXPECT_FALSE(movie.isVisible());
    m_runner.DoAction(6, 600, 400);
    EXPECT_EQ(&m_runner.movieDlg(), &movie);
    EXPECT_TRUE(movie.isVisible());
}

// Real effects: the script runs as a program of its own, and the clipboard holds the text.
TEST_F(ActionWindows, AScriptActionRunsTheScript)
{
    setAction(5, ActionKind::AppleScript, QStringLiteral("$$VeltorineFolder$$run.sh"));
    m_runner.DoAction(5, 0, 0);
    EXPECT_TRUE(waitFor([this] { return QFileInfo::exists(posix(QStringLiteral("ran"))); }));
    EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join(u'|').toStdString();
}

TEST_F(ActionWindows, AClipboardActionFillsTheClipboard)
{
    setAction(8, ActionKind::Clipboard, QStringLiteral("Serial: $$Serial$$"));
    m_runner.DoAction(8, 0, 0);
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("Serial: 1234-5678"));
}

} // namespace
