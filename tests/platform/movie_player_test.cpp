/*
 * Tests the movie player at two levels: with StandInMovies in place of the real engines, for sizes
 * and stop notices, and with Qt Multimedia itself on small files the tests write. Players are made
 * as controls of a window, and onStop tells the test that playing has ended. The first test needs
 * a process in which the multimedia library is not loaded yet, so nothing that loads it may run
 * before it.
 */
#include "platform/movie_player.h"
#include "platform/window.h"
#include "tests/support/stand_in_movies.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Searches the list of files mapped into this process, which Linux gives under /proc. If the list
// cannot be opened the answer is false, the same as for a library that is not loaded.
bool multimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// A launch does not load the sound and codec libraries: the engine comes with the first player.
TEST(MovieEngineModule, LoadsWithTheFirstPlayer)
{
    EXPECT_FALSE(multimediaLoaded());
    platform::Window window(platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180);
    auto &player = window.add<platform::MoviePlayer>(QStringLiteral("Player"), 0, 0, 188, 183);
    EXPECT_TRUE(multimediaLoaded());
    EXPECT_TRUE(player.isAvailable());
}

TEST(MoviePlayer, TakesItsMoviesSizeWithTheBorderAroundIt)
{
    // Set up before the player is made, and destroyed after the window that holds it.
    StandInMovies engines;
    engines.size = QSize(160, 140);
    platform::Window window(platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180);
    auto &player = window.add<platform::MoviePlayer>(QStringLiteral("Player"), 0, 0, 188, 183);
    int stops = 0;
    player.onStop = [&stops] { ++stops; };

    ASSERT_TRUE(player.open(QStringLiteral("/movies/clip.mov")));
    EXPECT_EQ(engines.last->loaded, QStringList{QStringLiteral("/movies/clip.mov")});
    EXPECT_EQ(player.naturalSize(), QSize(160, 140));
    player.setBorder(true);
    // The border adds one pixel on each side: 160 + 2 by 140 + 2.
    EXPECT_EQ(player.naturalSize(), QSize(162, 142));

    player.play();
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(stops, 1);
}

TEST(MoviePlayer, AFileThatDoesNotPlayLeavesNoMovie)
{
    StandInMovies engines;
    platform::Window window(platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180);
    auto &player = window.add<platform::MoviePlayer>(QStringLiteral("Player"), 0, 0, 188, 183);
    EXPECT_FALSE(player.open(QStringLiteral("/movies/notes.txt")));
    EXPECT_FALSE(player.hasMovie());
    player.play(); // nothing to play
    EXPECT_FALSE(player.isPlaying());
}

// Qt Multimedia itself, on files no codec is needed for: what is not there, or not a movie,
// is refused within the load's bounded wait.
TEST(MoviePlayer, QtMultimediaRefusesWhatIsNoMovie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile text(dir.filePath(QStringLiteral("notes.mov")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("These are notes, not a movie.\n");
    text.close();

    platform::Window window(platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180);
    auto &player = window.add<platform::MoviePlayer>(QStringLiteral("Player"), 0, 0, 188, 183);
    int stops = 0;
    player.onStop = [&stops] { ++stops; };
    EXPECT_FALSE(player.open(dir.filePath(QStringLiteral("missing.mov"))));
    EXPECT_FALSE(player.open(dir.path()));
    // The text file is tried only where an engine is available; the missing file and the folder
    // must be refused either way.
    if (player.isAvailable()) {
        EXPECT_FALSE(player.open(text.fileName()));
    }
    EXPECT_FALSE(player.hasMovie());
    // A refused open is not a stop, since nothing was playing.
    EXPECT_EQ(stops, 0);
}

} // namespace

namespace {

// An uncompressed movie (YUV4MPEG2, 4:2:0): no codec is needed to play it.
QByteArray tinyMovie(int width, int height, int frames)
{
    // F25:1 sets 25 frames a second, so the 10 frames used below last 0.4 seconds and the 250
    // frames last 10 seconds.
    QByteArray bytes = QByteArrayLiteral("YUV4MPEG2 W") + QByteArray::number(width) + " H" + QByteArray::number(height) +
                       " F25:1 Ip A1:1 C420jpeg\n";
    for (int f = 0; f < frames; ++f) {
        bytes += "FRAME\n";
        // Fills the brightness plane with one grey, 20 steps up from the frame before: 16, 36, 56.
        // From f = 12 the sum passes 255 and only its low byte is kept, which gives another grey.
        bytes += QByteArray(width * height, char(16 + f * 20));
        // Two colour planes of a quarter of the picture each, half of it together: 32 by 24 gives
        // 768 brightness bytes and 384 of these. The value 128 means no colour. Width and height
        // must be even for the sizes to come out right.
        bytes += QByteArray(width * height / 2, char(128));
    }
    return bytes;
}

// A tiny movie file in a folder of the test's own, and a player on a window.
class RealMovie : public ::testing::Test
{
protected:
    QString movie(int frames)
    {
        QFile file(m_dir.filePath(QStringLiteral("tiny.y4m")));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tinyMovie(32, 24, frames));
        // The file is written out and closed when it goes out of scope here, so the player can
        // open the path at once.
        return file.fileName();
    }


    // Declared first and so destroyed last: the folder is removed only after the window and its
    // player are gone.
    QTemporaryDir m_dir;
    platform::Window m_window{platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180};
    platform::MoviePlayer &m_player = m_window.add<platform::MoviePlayer>(QStringLiteral("Player"), 0, 0, 188, 183);
    int m_stops = 0;
};

TEST_F(RealMovie, PlaysToItsEndAndSaysSo)
{
    m_player.onStop = [this] { ++m_stops; };
    ASSERT_TRUE(m_player.open(movie(10)));
    // The picture's own size, the controller under it.
    EXPECT_EQ(m_player.naturalSize().width(), 32);
    // The controller's height is not fixed here, so the test asks only for more than the picture's
    // 24.
    EXPECT_GT(m_player.naturalSize().height(), 24);
    m_window.show();
    m_player.play();
    // The movie plays on while events are handled, so its end has to be waited for.
    EXPECT_TRUE(waitFor([this] { return m_stops > 0; }));
    EXPECT_EQ(m_stops, 1);
    EXPECT_FALSE(m_player.isPlaying());
}

TEST_F(RealMovie, TheControllersButtonStopsIt)
{
    m_player.onStop = [this] { ++m_stops; };
    // Ten seconds of movie, so that it is still playing when the button is clicked and does not
    // end by itself first.
    ASSERT_TRUE(m_player.open(movie(250)));
    m_window.show();
    m_player.play();
    ASSERT_TRUE(waitFor([this] { return m_player.isPlaying(); }));
    // Found by type alone: the first QToolButton under the player's widget is taken to be the
    // controller's.
    auto *button = m_player.widget()->findChild<QToolButton *>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(waitFor([this] { return m_stops > 0; }));
    EXPECT_EQ(m_stops, 1);
    EXPECT_FALSE(m_player.isPlaying());
}

} // namespace
