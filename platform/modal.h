#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class Window;

// What a responder sees of one modal run, and the means to answer it. Every modal window,
// message box, question and platform dialog (file chooser, page setup, printer) passes
// through the current responder before it waits for the user; tests answer them here.
class ModalRun
{
public:
    enum class Kind {
        Window,      // one of our windows, shown modally
        ChooseFile,  // the platform's open-file (or application) chooser
        SaveFile,    // the platform's save-file chooser
        PageSetup,   // the platform's page-setup dialog
        Print,       // the platform's printer dialog
        Menu,        // a contextual menu: its rows are items(), a chosen row is path()
    };

    explicit ModalRun(Window &window);
    ModalRun(Kind kind, const QString &title);

    Kind kind() const { return m_kind; }
    QString title() const;

    // The window of a Kind::Window run.
    Window &window() const { return *m_window; }

    // The texts of the window's visible static texts, in control order, joined by CR.
    QString text() const;

    // Presses the button with this control name, else the first with this caption.
    // False when there is no such visible, enabled button.
    bool press(const QString &nameOrCaption);

    // The rows of a contextual menu, in order; for a save-file chooser, the extensions of the
    // files it offers, when it offers only some. choose() picks the row with this text (false
    // when there is none), as answer(text) would.
    QStringList items() const { return m_items; }
    void setItems(const QStringList &items) { m_items = items; }
    bool choose(const QString &item);

    // A platform dialog: the POSIX path chosen (a file, or the PDF to print into) and the
    // confirmation. answer() sets both.
    void answer(const QString &posixPath = QString());
    QString path() const { return m_path; }
    bool isAccepted() const { return m_accepted; }

    // A printer dialog's choice besides the file: the pages from..to (0 and 0: all) and the
    // number of copies.
    void setPrintChoice(int fromPage, int toPage, int copies)
    {
        m_fromPage = fromPage;
        m_toPage = toPage;
        m_copies = copies;
    }
    int fromPage() const { return m_fromPage; }
    int toPage() const { return m_toPage; }
    int copies() const { return m_copies; }

    // The user's way out: a window's cancel button, else the window is hidden; a platform
    // dialog is dismissed unconfirmed.
    void cancel();

private:
    Kind m_kind;
    Window *m_window = nullptr;
    QString m_title;
    QStringList m_items;
    QString m_path;
    bool m_accepted = false;
    int m_fromPage = 0;
    int m_toPage = 0;
    int m_copies = 1;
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

// Shows the window modally and returns when it has been hidden or closed. Deferred requests
// (platform/deferred_requests.h) wait while a modal run or platform dialog is open.
void runModal(Window &window);

// While it lives, hiding the window does not end its modal run: a dialog that steps aside
// for a picker and shows itself again stays in its opener's run, which only a hide after
// the scope (its OK or Cancel) ends. Closing the window still ends it.
class KeepModalRun
{
public:
    explicit KeepModalRun(Window &window);
    ~KeepModalRun();
    KeepModalRun(const KeepModalRun &) = delete;
    KeepModalRun &operator=(const KeepModalRun &) = delete;

private:
    Window &m_window;
};

// Runs a platform dialog: the responder answers `run` when there is one; otherwise
// `showReal` shows the real dialog and fills `run` in. True when the user confirmed.
bool runPlatformDialog(ModalRun &run, const std::function<void(ModalRun &)> &showReal);

} // namespace platform
