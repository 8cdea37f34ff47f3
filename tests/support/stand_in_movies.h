#pragma once

#include "platform/movie_player.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

// A movie engine that loads a picture of the size a test says (none: the file is no movie),
// remembers what it was asked to load, and stops when told.
class StandInMovie : public platform::MovieEngine
{
public:
    explicit StandInMovie(std::optional<QSize> size) : m_size(size) {}
    ~StandInMovie() override { delete m_view.data(); }

    bool isAvailable() const override { return true; }
    std::optional<QSize> load(const QString &posixPath) override
    {
        loaded << posixPath;
        return m_size;
    }
    void play() override { m_playing = true; }
    void stop() override
    {
        m_playing = false;
        if (onStopped)
            onStopped();
    }
    bool isPlaying() const override { return m_playing; }
    QWidget *view() override { return m_view; }

    QStringList loaded;

private:
    std::optional<QSize> m_size;
    bool m_playing = false;
    QPointer<QWidget> m_view = new QWidget;
};

// While alive, every movie player gets a stand-in engine; `last` is the newest.
struct StandInMovies
{
    std::optional<QSize> size;
    StandInMovie *last = nullptr;
    platform::MovieEngineScope scope{[this] {
        auto engine = std::make_unique<StandInMovie>(size);
        last = engine.get();
        return engine;
    }};
};
