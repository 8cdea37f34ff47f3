// The movie engine on Qt Multimedia, a module of its own: the program loads it, and the
// sound and codec libraries it brings, only when it first plays a movie.
#include "platform/movie_player.h"

#include <QAudioOutput>
#include <QBoxLayout>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

#include <limits>

namespace {

using platform::MovieEngine;

constexpr int kLoadTimeoutMs = 5000;
// Also added to the picture's height in waitForLoad, so the size load() returns covers the button
// row: a 320 x 240 picture gives 320 x 260.
constexpr int kControllerHeight = 20;
// What a movie without a picture (a sound) shows: the controller alone, this wide.
constexpr int kSoundWidth = 186;

// Qt Multimedia: a video widget with a play/stop button and a position slider under it.
class QtMovieEngine : public MovieEngine
{
public:
    QtMovieEngine() : m_view(new QWidget), m_video(new QVideoWidget), m_button(new QToolButton), m_slider(new QSlider(Qt::Horizontal))
    {
        auto *bar = new QHBoxLayout;
        bar->setContentsMargins(0, 0, 0, 0);
        bar->setSpacing(2);
        bar->addWidget(m_button);
        bar->addWidget(m_slider, 1);
        m_button->setFixedSize(kControllerHeight, kControllerHeight);
        m_button->setAutoRaise(true);
        m_slider->setFixedHeight(kControllerHeight);
        auto *column = new QVBoxLayout(m_view);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(m_video, 1);
        // The layout on m_view makes m_view the parent of the video, button and slider, so
        // deleting m_view deletes them all.
        column->addLayout(bar);

        m_player.setVideoOutput(m_video);
        showPlaying(false);
        QObject::connect(m_button, &QToolButton::clicked, [this] { isPlaying() ? stop() : play(); });
        // The slider counts milliseconds; its int range caps the length at 2147483647, nearly 25
        // days.
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, m_slider,
                         [this](qint64 ms) { m_slider->setRange(0, int(std::min<qint64>(ms, std::numeric_limits<int>::max()))); });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, m_slider, [this](qint64 ms) {
            // While the user holds the handle, playback must not pull it away.
            if (!m_slider->isSliderDown())
                m_slider->setValue(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
        });
        // sliderMoved comes from the user's drag alone, so the setValue above starts no seek.
        QObject::connect(m_slider, &QSlider::sliderMoved, &m_player, [this](int ms) { m_player.setPosition(ms); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, m_button,
                         [this](QMediaPlayer::PlaybackState state) { showPlaying(state == QMediaPlayer::PlayingState); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState state) {
            if (state != QMediaPlayer::PlayingState && m_started && !m_loading) {
                // Cleared before the handler runs, so a handler that calls play() begins a new run
                // whose end is reported too.
                m_started = false;
                if (onStopped)
                    onStopped();
            }
        });
    }

    ~QtMovieEngine() override
    {
        m_loading = true; // going away is no stop to report
        m_player.stop();
        // The player is a member and outlives this body, so it lets go of the video widget before
        // that is deleted.
        m_player.setVideoOutput(static_cast<QObject *>(nullptr));
        // Null when a parent widget has already deleted the view; the delete then does nothing.
        delete m_view.data();
    }

    bool isAvailable() const override { return m_player.isAvailable(); }

    // Blocks until the file is loaded or has failed. m_loading keeps state changes made here from
    // reaching onStopped, so a movie cut short by a new load reports no stop. On failure the
    // source is emptied and the result is nullopt.
    std::optional<QSize> load(const QString &posixPath) override
    {
        m_loading = true;
        m_started = false;
        m_player.stop();
        const QFileInfo file(posixPath);
        std::optional<QSize> size;
        if (file.isFile() && file.isReadable() && m_player.isAvailable())
            size = waitForLoad(QUrl::fromLocalFile(file.absoluteFilePath()));
        if (!size)
            m_player.setSource(QUrl());
        m_loading = false;
        return size;
    }

    void play() override
    {
        if (!m_audio) {
            m_audio = new QAudioOutput(&m_player);
            m_player.setAudioOutput(m_audio);
        }
        m_started = true;
        m_player.play();
    }

    // Pauses rather than rewinds, so play() goes on from the same position; the paused state still
    // counts as a stop for onStopped.
    void stop() override { m_player.pause(); }

    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

    QWidget *view() override { return m_view; }

private:
    std::optional<QSize> waitForLoad(const QUrl &url)
    {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool loaded = false;
        const auto judge = [&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
                loaded = true;
                loop.quit();
            } else if (status == QMediaPlayer::InvalidMedia) {
                loop.quit();
            }
        };
        const QMetaObject::Connection onStatus = QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &loop, judge);
        const QMetaObject::Connection onError =
            QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &loop, [&loop] { loop.quit(); });
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        m_player.setSource(url);
        // quit() has no effect on a loop that is not running yet, so an early answer is caught by
        // the checks below and the wait is skipped.
        judge(m_player.mediaStatus()); // a backend may have answered already
        if (!loaded && m_player.error() == QMediaPlayer::NoError && m_player.mediaStatus() != QMediaPlayer::InvalidMedia) {
            timer.start(kLoadTimeoutMs);
            // User input is held back until the loop ends, so no click can start playback halfway
            // through a load.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        QObject::disconnect(onStatus);
        QObject::disconnect(onError);
        // A timeout leaves loaded false and so fails like an invalid file; a player error fails
        // the load even after a loaded status.
        if (!loaded || m_player.error() != QMediaPlayer::NoError)
            return std::nullopt;
        return QSize(pictureSize()) + QSize(0, kControllerHeight);
    }

    // A sound gives 186 x 0, which waitForLoad makes 186 x 20; a video that names no usable
    // resolution gives 186 x 160, then 186 x 180.
    QSize pictureSize() const
    {
        if (!m_player.hasVideo())
            return {kSoundWidth, 0};
        const QSize resolution = m_player.metaData().value(QMediaMetaData::Resolution).toSize();
        return resolution.isValid() && !resolution.isEmpty() ? resolution : QSize(kSoundWidth, 160);
    }

    void showPlaying(bool playing)
    {
        // The icon shows what a click will do, not the present state.
        m_button->setIcon(m_button->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    }

    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    QPointer<QWidget> m_view;
    QVideoWidget *m_video;
    QToolButton *m_button;
    QSlider *m_slider;
    bool m_loading = false;
    bool m_started = false;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::MovieEngine *veltorineCreateMovieEngine()
{
    // The backend that needs nothing beyond the libraries Qt Multimedia depends on (the
    // other one builds its pipelines from plugins a machine may lack, and fails hard without
    // them). A user's own choice stays.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Made after the variable is set, because Qt Multimedia picks its backend when the first
    // player is created.
    return new QtMovieEngine;
}
