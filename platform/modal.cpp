/*
 * Runs windows and platform dialogs modally, letting an installed responder answer first. For a
 * window the responder works the real controls through ModalRun, and an event loop starts only if
 * the window is still visible afterwards; for a platform dialog the responder takes the dialog's
 * place. The responder is one shared slot that ResponderScope swaps, so scopes must nest.
 */
#include "platform/modal.h"

#include "platform/deferred_requests.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QEventLoop>
#include <QWidget>

namespace platform {

namespace {
Responder &currentResponder()
{
    // Empty until a scope fills it, and an empty function tests false: that is how the runs see
    // that nobody answers.
    static Responder responder;
    return responder;
}
} // namespace

ModalRun::ModalRun(Window &window) : m_kind(Kind::Window), m_window(&window) {}

ModalRun::ModalRun(Kind kind, const QString &title) : m_kind(kind), m_title(title) {}

QString ModalRun::title() const { return m_window ? m_window->title() : m_title; }

QString ModalRun::text() const
{
    if (!m_window)
        return {};
    QStringList texts;
    for (const auto &c : m_window->controls()) {
        if (auto *t = dynamic_cast<StaticText *>(c.get()); t && t->isVisible())
            texts << t->text();
    }
    return texts.join(u'\r');
}

bool ModalRun::press(const QString &nameOrCaption)
{
    if (!m_window)
        return false;
    PushButton *target = m_window->find<PushButton>(nameOrCaption);
    if (!target) {
        // Captions are tried only when no button has the name. A named button that is hidden or
        // disabled gives false without a search by caption.
        for (const auto &c : m_window->controls()) {
            auto *b = dynamic_cast<PushButton *>(c.get());
            if (b && b->isVisible() && b->caption() == nameOrCaption) {
                target = b;
                break;
            }
        }
    }
    if (!target || !target->isVisible() || !target->isEnabled())
        return false;
    target->push();
    return true;
}

void ModalRun::answer(const QString &posixPath)
{
    // Called without a path, this still confirms, leaving an empty path.
    m_path = posixPath;
    m_accepted = true;
}

bool ModalRun::choose(const QString &item)
{
    if (!m_items.contains(item))
        return false;
    answer(item);
    return true;
}

void ModalRun::cancel()
{
    m_accepted = false;
    if (!m_window)
        return;
    // The button is pushed first so that its own action runs; the hide below covers a window
    // without one, or one whose action left it showing.
    if (PushButton *b = m_window->cancelButton())
        b->push();
    if (m_window->isVisible())
        m_window->hide();
}

ResponderScope::ResponderScope(Responder responder) : m_previous(std::move(currentResponder()))
{
    currentResponder() = std::move(responder);
}

ResponderScope::~ResponderScope() { currentResponder() = std::move(m_previous); }

void runModal(Window &window)
{
    if (window.isClosed() || !window.contentWidget())
        return;
    // Requests that came meanwhile run once the run is over, never inside it.
    const DeferredRequestHold hold;
    QWidget *widget = window.contentWidget();
    widget->setWindowModality(Qt::ApplicationModal);
    window.show();
    if (currentResponder()) {
        ModalRun run(window);
        // A copy: the responder may install another for a nested run.
        Responder responder = currentResponder();
        responder(run);
    }
    // A responder may already have hidden the window; waiting then would start a loop after the
    // event meant to end it.
    if (window.isVisible()) {
        QEventLoop loop;
        // Kept as a stack, so a nested run on the same window adds and removes its own loop and
        // leaves the outer one in place.
        window.m_modalLoops.push_back(&loop);
        loop.exec(QEventLoop::DialogExec);
        window.m_modalLoops.pop_back();
    }
    // Asked for again because the window may have been closed during the run, leaving no widget.
    if (QWidget *still = window.contentWidget())
        still->setWindowModality(Qt::NonModal);
}

// A count, not a flag, so several scopes can overlap on one window. The window must outlive them.
KeepModalRun::KeepModalRun(Window &window) : m_window(window) { ++m_window.m_keptModalRuns; }

KeepModalRun::~KeepModalRun() { --m_window.m_keptModalRuns; }

bool runPlatformDialog(ModalRun &run, const std::function<void(ModalRun &)> &showReal)
{
    const DeferredRequestHold hold;
    if (currentResponder()) {
        Responder responder = currentResponder();
        responder(run);
    } else {
        showReal(run);
    }
    // Acceptance starts out false, so a responder that does nothing counts as dismissing the
    // dialog.
    return run.isAccepted();
}

} // namespace platform
