#pragma once

#include "platform/movie_player.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

// The floating "Movie" window of a QuickTime action: one movie player, the window sized to
// its movie. One window serves every movie; it hides itself when playback stops.
class MovieDlg : public platform::Window
{
public:
    MovieDlg();

    // Opens the movie file and, when it plays, shows it centred on the screen point (x, y)
    // and starts it. False, with the window left as it was, when the file is no movie that
    // can be played.
    bool playMovie(const QString &posixPath, std::int32_t x, std::int32_t y);

    void MoviePlayer1_Stop();

    platform::MoviePlayer &MoviePlayer1;
};
