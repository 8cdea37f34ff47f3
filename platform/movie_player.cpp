/*
 * A control that shows and plays a movie through an engine picked when the player is made: from
 * the installed factory, else from a library loaded at run time, else one that refuses every
 * movie. The player lays the engine's view into its own frame, remembers the size of the last
 * opened movie, and passes on the engine's stop notice.
 */
#include "platform/movie_player.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLibrary>
#include <QPointer>

namespace platform {

namespace {

// Where no engine can be loaded: nothing plays, every movie is refused.
class NoMovieEngine : public MovieEngine
{
public:
    // Once laid into a player, the view belongs to its frame and may be deleted with it. The
    // QPointer is then null and this delete does nothing.
    ~NoMovieEngine() override { delete m_view.data(); }

    bool isAvailable() const override { return false; }
    std::optional<QSize> load(const QString &) override { return std::nullopt; }
    void play() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    QWidget *view() override { return m_view; }

private:
    QPointer<QWidget> m_view = new QWidget;
};

MovieEngineFactory &currentFactory()
{
    static MovieEngineFactory factory;
    return factory;
}

std::unique_ptr<MovieEngine> makeEngine()
{
    // An installed factory has the last word: its result is returned without trying the library.
    if (currentFactory())
        return currentFactory()();
    using Create = MovieEngine *(*)();
    // Looked up once per process; a failed search is remembered too.
    static const Create create = [] {
        // Beside the program, else where the build put it.
        for (const QString &folder : {QCoreApplication::applicationDirPath(), QStringLiteral(VELTORINE_MODULE_DIR)}) {
            // Destroying a QLibrary does not unload the library, so the function found stays
            // callable after `module` is gone.
            QLibrary module(folder + QStringLiteral("/veltorine_movie_engine"));
            if (const auto found = reinterpret_cast<Create>(module.resolve("veltorineCreateMovieEngine")))
                return found;
        }
        return Create(nullptr);
    }();
    if (create) {
        if (std::unique_ptr<MovieEngine> engine{create()})
            return engine;
    }
    // Reached when the library is absent or its function returns null.
    return std::make_unique<NoMovieEngine>();
}

} // namespace

MovieEngineScope::MovieEngineScope(MovieEngineFactory factory) : m_previous(std::move(currentFactory()))
{
    currentFactory() = std::move(factory);
}

MovieEngineScope::~MovieEngineScope() { currentFactory() = std::move(m_previous); }

MoviePlayer::MoviePlayer(Window &window, const QString &name) : Control(window, name, new QFrame), m_engine(makeEngine())
{
    auto *frame = static_cast<QFrame *>(widget());
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_engine->view());
    setBorder(false);
    // onStop is read when playback stops, not now, so it can be set or changed after construction.
    m_engine->onStopped = [this] {
        if (onStop)
            onStop();
    };
}

MoviePlayer::~MoviePlayer()
{
    // The engine lets go of its view before the frame that holds it goes.
    m_engine.reset();
}

bool MoviePlayer::isAvailable() const { return m_engine->isAvailable(); }

bool MoviePlayer::open(const QString &posixPath)
{
    const std::optional<QSize> size = m_engine->load(posixPath);
    // A failed load also clears what an earlier movie left, so play() does nothing until an open
    // succeeds.
    m_hasMovie = size.has_value();
    m_movieSize = size.value_or(QSize());
    return m_hasMovie;
}

QSize MoviePlayer::naturalSize() const
{
    // The frame line is 1 wide on each side: a 320 by 256 movie needs 322 by 258.
    const int border = m_border ? 2 : 0;
    return m_movieSize + QSize(border, border);
}

void MoviePlayer::setBorder(bool on)
{
    m_border = on;
    auto *frame = static_cast<QFrame *>(widget());
    frame->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    frame->setLineWidth(1);
}

void MoviePlayer::play()
{
    if (m_hasMovie)
        m_engine->play();
}

void MoviePlayer::stop() { m_engine->stop(); }

bool MoviePlayer::isPlaying() const { return m_engine->isPlaying(); }

} // namespace platform
