#pragma once

// Tells when a real click sent through the X server is in this program's hands: the icon name
// of one of its windows (a property the program never sets itself) is changed through the
// server after the click, and the server sends what it sends in order. That change is no user
// input, so it comes through while clicks are held back.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QWindow>
#include <xcb/xcb.h>

class XClickFence : public QAbstractNativeEventFilter
{
public:
    explicit XClickFence(WId window) : m_window(xcb_window_t(window)) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XClickFence() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    XClickFence(const XClickFence &) = delete;
    XClickFence &operator=(const XClickFence &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
            const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
            if (change->window == m_window && change->atom == XCB_ATOM_WM_ICON_NAME)
                ++m_changes;
        }
        return false;
    }

    // Changes the icon name and runs the events, user input left waiting, until the change has
    // come back; false when it did not within ten seconds.
    bool passed()
    {
        const int seen = m_changes;
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("set_window"), QStringLiteral("--icon-name"),
                                               QStringLiteral("fence %1").arg(++m_names), QString::number(m_window)});
        if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return false;
        for (QDeadlineTimer deadline(10000); m_changes == seen && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        return m_changes > seen;
    }

private:
    xcb_window_t m_window;
    int m_changes = 0;
    int m_names = 0;
};
