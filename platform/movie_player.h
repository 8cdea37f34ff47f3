#pragma once

#include "platform/control.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace platform {

// What plays a movie for a player: Qt Multimedia, or a test's stand-in.
class MovieEngine
{
public:
    virtual ~MovieEngine() = default;

    // Whether this machine can play movies at all.
    virtual bool isAvailable() const = 0;
    // Loads the movie at the path, waiting until it is known whether it plays (a few
    // seconds at most, with the event loop running and user input held back). The size it
    // shows at, its controller included; none when the file cannot be played.
    virtual std::optional<QSize> load(const QString &posixPath) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // The movie and its controller, which the player lays into itself.
    virtual QWidget *view() = 0;

    // Playback stopped: the movie ended, or the user stopped it with the controller.
    std::function<void()> onStopped;
};

// Players made while a scope lives get their engine from it (tests).
using MovieEngineFactory = std::function<std::unique_ptr<MovieEngine>()>;

class MovieEngineScope
{
public:
    explicit MovieEngineScope(MovieEngineFactory factory);
    ~MovieEngineScope();
    MovieEngineScope(const MovieEngineScope &) = delete;
    MovieEngineScope &operator=(const MovieEngineScope &) = delete;

private:
    MovieEngineFactory m_previous;
};

// A movie with the standard controller under it (play and stop, and the place in the
// movie). The player takes the size its movie shows at when it opens it.
class MoviePlayer : public Control
{
public:
    MoviePlayer(Window &window, const QString &name);
    ~MoviePlayer() override;

    bool isAvailable() const;
    // Opens the movie at the path; false, with no movie kept, when it cannot be played.
    bool open(const QString &posixPath);
    bool hasMovie() const { return m_hasMovie; }
    // The movie's size with its controller, and the border when there is one.
    QSize naturalSize() const;

    bool hasBorder() const { return m_border; }
    void setBorder(bool on);

    void play();
    void stop();
    bool isPlaying() const;

    // Playback stopped, at the movie's end or by the user.
    std::function<void()> onStop;

private:
    std::unique_ptr<MovieEngine> m_engine;
    QSize m_movieSize;
    bool m_hasMovie = false;
    bool m_border = false;
};

} // namespace platform
