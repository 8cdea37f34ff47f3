/*
 * Installs an event filter on the application object that waits for the first event isInput()
 * accepts, takes itself off, runs the callback and lets the event go on to its receiver. The
 * handle owns the filter, and destroying a filter object also removes it from the application.
 * Without an application object nothing is installed.
 */
#include "platform/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace platform {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Close:
    case QEvent::Move:
    case QEvent::Resize:
        return true;
    default:
        return false;
    }
}

} // namespace

struct InputGate::Filter : QObject
{
    std::function<void()> first;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (first && isInput(event->type())) {
            // Run once, even when `first` itself yields to the event loop.
            const std::function<void()> run = std::move(first);
            // A moved-from std::function may still hold something, so only this makes the test
            // above fail for later events.
            first = nullptr;
            QCoreApplication::instance()->removeEventFilter(this);
            run();
        }
        return false;
    }
};

InputGate::InputGate(std::function<void()> first) : m_filter(std::make_unique<Filter>())
{
    m_filter->first = std::move(first);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(m_filter.get());
}

// Defined here because unique_ptr can delete a Filter only where that type is complete.
InputGate::~InputGate() = default;

void InputGate::disarm()
{
    m_filter->first = nullptr;
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(m_filter.get());
}

} // namespace platform
