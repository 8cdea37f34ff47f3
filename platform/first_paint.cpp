/*
 * Catches one paint of the canvas and then does what the environment asks for. watchFirstPaint
 * puts an event filter on the canvas widget; the filter delivers the paint itself, prints the
 * clock reading when wanted, and leaves the screenshot and the quit to a zero timer that runs once
 * control is back in the event loop. The watch then deletes itself.
 */
#include "platform/first_paint.h"

#include "platform/canvas.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

struct Watch : QObject
{
    QPointer<QWidget> window;
    QPointer<QWidget> canvas;
    QString screenshot;
    std::function<QString()> shownTopic;
    bool report = false;
    bool quitAfter = false;
    std::function<void()> quit;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != canvas || event->type() != QEvent::Paint)
            return false;
        // Paint first, then read the clock: the reading is the end of the canvas's paint.
        canvas->removeEventFilter(this);
        // The filter is already removed, so this nested delivery reaches the canvas instead of
        // coming back here. Returning true below keeps the same event from being painted a second
        // time.
        QCoreApplication::sendEvent(canvas, event);
        if (report) {
            const QString topic = shownTopic ? shownTopic() : QString();
            std::printf("first-paint %lld\nfirst-topic %s\n", monotonicNanoseconds(), topic.toUtf8().constData());
            std::fflush(stdout);
        }
        // Grabbing the window renders its widgets again, which must not happen inside a paint
        // event, so it waits for the event loop.
        QTimer::singleShot(0, this, [this] { afterPaint(); });
        return true;
    }

    void afterPaint()
    {
        if (!screenshot.isEmpty() && window) {
            const QString path = QDir(screenshot).absolutePath();
            if (window->grab().save(path, "PNG"))
                std::printf("screenshot: %s\n", qPrintable(path));
            else
                std::fprintf(stderr, "screenshot: could not write %s\n", qPrintable(path));
            std::fflush(stdout);
        }
        if (quitAfter && quit)
            quit();
        deleteLater();
    }
};

} // namespace

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void watchFirstPaint(Window &window, Canvas &canvas, std::function<QString()> shownTopic, std::function<void()> quit)
{
    const bool report = qEnvironmentVariableIsSet("VELTORINE_REPORT_FIRST_PAINT");
    const QString screenshot = qEnvironmentVariable("VELTORINE_SCREENSHOT");
    const bool quitAfter = qEnvironmentVariableIsSet("VELTORINE_QUIT_AFTER_PAINT");
    if ((!report && screenshot.isEmpty() && !quitAfter) || !canvas.widget())
        return;
    auto *watch = new Watch;
    // The canvas widget owns the watch: a canvas destroyed before it paints takes the watch along,
    // and a timer still pending for it does not fire.
    watch->setParent(canvas.widget());
    watch->window = window.contentWidget() ? window.contentWidget()->window() : nullptr;
    watch->canvas = canvas.widget();
    watch->screenshot = screenshot;
    watch->shownTopic = std::move(shownTopic);
    watch->report = report;
    watch->quitAfter = quitAfter;
    watch->quit = std::move(quit);
    canvas.widget()->installEventFilter(watch);
}

} // namespace platform
