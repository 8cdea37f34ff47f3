#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Requests that must not run where they arrive (a host's open-document event served while a
// box is open): they wait in one queue and run from the event loop, one at a time and in the
// order they came, once nothing holds the queue. A modal run (box, dialog, contextual menu)
// holds it while it is open, so a queued request never runs inside a nested modal run.
void deferRequest(std::function<void()> request);

// The requests waiting.
std::size_t deferredRequestCount();

// Runs what waits now, unless the queue is held: a request served in turn (a host's command)
// comes after the ones that came before it.
void runDeferredRequests();

// While one exists the queue waits; when the last one ends, what waits runs from the event
// loop. A request that runs holds the queue itself, so a box it opens does not run the next.
class DeferredRequestHold
{
public:
    DeferredRequestHold();
    ~DeferredRequestHold();
    DeferredRequestHold(const DeferredRequestHold &) = delete;
    DeferredRequestHold &operator=(const DeferredRequestHold &) = delete;
};

bool deferredRequestsHeld();

// The one road for what switches, empties or rewrites the document (an open, a host's
// request, a control-file line, a quit): it runs now when nothing is running and nothing
// waits before it, holding the queue for its whole length; otherwise it waits in the queue.
// Something is running inside a yield turn, a modal run or another such road: everything
// there may be using the document that this road would change.
void runWhenFree(std::function<void()> road);

// Runs what waits, when nothing holds the queue; then true when nothing is running and
// nothing waits, so a road may start now (holding the queue while it runs).
bool freeToRun();

// Held by the program while it waits for the reply to an event it sent. The queue waits, but
// what the wait itself uses nothing of: an event the program sent itself is served inside it,
// or the wait would last until its time-out.
class ReplyWaitHold
{
public:
    ReplyWaitHold();
    ~ReplyWaitHold();
    ReplyWaitHold(const ReplyWaitHold &) = delete;
    ReplyWaitHold &operator=(const ReplyWaitHold &) = delete;

private:
    DeferredRequestHold m_hold;
};

// freeToRun() for a host's event arriving now: a reply wait alone does not keep it back.
bool freeToServeEvent();

// Held by a document's read or write for its whole length. The model is whole neither while
// it is read nor while it is written, and the work yields to the event loop: nothing that
// could switch or write the document may run in those turns. So while one exists the queue
// waits, yields run no user input (clicks and keys stay queued, in order, for the main loop
// after the work; paints and timers go on), and documentBusy() tells the roads that do not
// go through the queue to wait.
class DocumentBusyScope
{
public:
    DocumentBusyScope();
    ~DocumentBusyScope();
    DocumentBusyScope(const DocumentBusyScope &) = delete;
    DocumentBusyScope &operator=(const DocumentBusyScope &) = delete;

private:
    DeferredRequestHold m_hold;
};

bool documentBusy();

// Held while an operation has borrowed the main window's size for its work (a print lays its
// topics out at the page's width, then gives the window its size back): what would size,
// move, show or hide the window waits in the queue like the other requests, or the operation
// would go on at the wrong size and then undo the request. Once the loan ends, such a request
// still waits while anything that came before it waits, so they all run in the order they came.
class WindowLoanScope
{
public:
    WindowLoanScope();
    ~WindowLoanScope();
    WindowLoanScope(const WindowLoanScope &) = delete;
    WindowLoanScope &operator=(const WindowLoanScope &) = delete;
};

bool windowOnLoan();

} // namespace platform
