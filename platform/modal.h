#pragma once

#include <QString>
#include <functional>

namespace platform {

class Window;

// What a responder sees of one modal run: the window shown (its title, texts and buttons)
// and the means to answer it. Every modal run, message box and question passes through the
// current responder before it waits for the user; tests answer them here.
class ModalRun
{
public:
    explicit ModalRun(Window &window) : m_window(window) {}

    Window &window() const { return m_window; }
    QString title() const;

    // The texts of the window's static texts, in control order, joined by CR.
    QString text() const;

    // Presses the button with this control name, else the first with this caption.
    // False when there is no such visible, enabled button.
    bool press(const QString &nameOrCaption);

    // Ends the run as the user's way out would: the cancel button when there is one,
    // else the window is hidden.
    void cancel();

private:
    Window &m_window;
};

using Responder = std::function<void(ModalRun &)>;

// Installs a responder for a scope; the previous one comes back at its end.
class ResponderScope
{
public:
    explicit ResponderScope(Responder responder);
    ~ResponderScope();
    ResponderScope(const ResponderScope &) = delete;
    ResponderScope &operator=(const ResponderScope &) = delete;

private:
    Responder m_previous;
};

// Shows the window modally and returns when it has been hidden or closed.
void runModal(Window &window);

} // namespace platform
