/*
 * Shows a movie in a reused floating window fitted to the movie's natural size; the stop callback
 * set in the constructor hides it again.
 */
#include "actions/movie_window.h"

#include <QSize>

MovieDlg::MovieDlg()
    : platform::Window(platform::Window::Frame::Floating, QStringLiteral("Movie"), 186, 180),
      MoviePlayer1(add<platform::MoviePlayer>(QStringLiteral("MoviePlayer1"), -1, 0, 188, 183))
{
    setMinimumSize(64, 64);
    MoviePlayer1.onStop = [this] { MoviePlayer1_Stop(); };
}

bool MovieDlg::playMovie(const QString &posixPath, std::int32_t x, std::int32_t y)
{
    MoviePlayer1.setBorder(true);
    if (!MoviePlayer1.open(posixPath))
        return false;
    const QSize size = MoviePlayer1.naturalSize();
    MoviePlayer1.setBounds(0, 0, size.width(), size.height());
    setWidth(size.width());
    setHeight(size.height());
    // Centring reads back the size just set, so it must follow setWidth and setHeight: width 320
    // at x 400 gives left 240.
    setTop(y - height() / 2);
    setLeft(x - width() / 2);
    show();
    MoviePlayer1.play();
    return true;
}

void MovieDlg::MoviePlayer1_Stop() { hide(); }
