#pragma once

#include "platform/event_message.h"
#include "platform/event_reply.h"
#include "platform/folder_item.h"
#include "platform/menu_bar.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class EventChannelServer;

// The program's application object: its menu bar, the events the system sends it (open a
// document, the other events of its channel), and bringing the program to the front. There
// is at most one at a time.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    static Application *instance();

    void setMenuBar(std::unique_ptr<MenuBar> menuBar);
    MenuBar *menuBar() const { return m_menuBar.get(); }

    // Brings the menus' enabled states up to date as before a menu is shown: items marked
    // auto-enable are enabled, the standard edit items while a text field has the focus
    // (Undo, Cut, Paste and Clear only while it takes edits), everything else off; then
    // onEnableMenuItems runs.
    void updateMenuEnabling();
    // Chooses the item as the user would: the enabling is brought up to date first; a
    // disabled item does nothing. False when nothing ran.
    bool chooseMenuItem(const QString &name);

    // Serves this program's event channel (creator code). False, with the reason in
    // channelError(), when it cannot; the program then runs without it.
    bool serveEvents(const QString &creatorCode);
    QString channelError() const { return m_channelError; }

    // Hands an event to the handlers as if it had arrived. "aevt"/"odoc" is answered at once
    // and its opens are deferred (platform/deferred_requests.h): onOpenDocument runs once per
    // file it names (nothing named: once, with no item) from the event loop, when no modal
    // run is open. A path that cannot name a document (one the file system cannot hold, a
    // folder, a FIFO, a socket, a device) is answered with an error saying why. "aevt"/"rapp"
    // brings the program to the front; every other event goes to onAppEvent, which may set its
    // reply. An event that may switch or rewrite the document waits in the same queue while
    // something is running (platform/deferred_requests.h: runWhenFree), behind the opens that
    // came before it, and so does its reply; only "aevt"/"rapp" and what isServedAnytime says
    // is a query of the document as it is then are served at once, wherever they arrive.
    void dispatch(AppEvent &event, EventReplyHandle reply = {});
    // Documents named on the command line beside the first, as open-document events.
    void openDocumentsLater(const QStringList &posixPaths);

    // The open-document event; the item is null when the event named no usable file. An
    // event the program sent itself (a document's own action) is served as a link is.
    std::function<void(const FolderItem *item, bool fromOwnProcess)> onOpenDocument;
    // Every other event: the handler may set the event's reply string.
    std::function<bool(AppEvent &event, const QString &eventClass, const QString &eventID)> onAppEvent;
    // Whether the event only reads the document or moves the window, so it may be served
    // inside a running operation without waiting for it.
    std::function<bool(const AppEvent &event)> isServedAnytime;
    std::function<void()> onEnableMenuItems;
    // The quit command (the quit item, the system asking the program to quit). Like every
    // menu command but the text field's own editing, it waits while something is running.
    std::function<void()> onQuit;

private:
    struct KeyFilter;
    bool runItem(MenuItem &item);
    bool runItemNow(MenuItem &item);
    void serve(AppEvent &event);

    std::unique_ptr<MenuBar> m_menuBar;
    std::unique_ptr<EventChannelServer> m_server;
    std::unique_ptr<KeyFilter> m_keyFilter;
    QString m_channelError;
};

// Makes the whole program the frontmost: every shown window is raised and activated.
// Tests put their own routine in place to see that it happened.
void bringProgramToFront();

class BringToFrontScope
{
public:
    explicit BringToFrontScope(std::function<void()> routine);
    ~BringToFrontScope();
    BringToFrontScope(const BringToFrontScope &) = delete;
    BringToFrontScope &operator=(const BringToFrontScope &) = delete;

private:
    std::function<void()> m_previous;
};

// One program per user: when a program of that creator code already serves its channel,
// the documents are sent to it as open-document events (none: it is brought to the front).
// It answers them at once, also while it shows a box; one that takes the connection and says
// nothing within the time is not running well, and is not to be served beside.
enum class HandOff {
    NotRunning, // no program serves the channel (no socket, or one nobody serves): this one goes on
    HandedOff,  // the running program took the request: this one ends
    Refused,    // it took the request but cannot open a document (why: in the refusals)
    Failed,     // it runs but did not answer
};
constexpr int kHandOffReplyTimeoutMs = 10000;
HandOff handToRunningProgram(const QString &creatorCode, const QStringList &posixPaths,
                             QStringList *refusals = nullptr, int replyTimeoutMs = kHandOffReplyTimeoutMs);

// The file a command-line argument names, relative to the current folder; null when it
// names no usable file.
FolderItem commandLineItem(const QString &argument);

// The event that asks a running program to come to the front.
AppEvent reopenApplicationEvent();

} // namespace platform
