#include "platform/deferred_requests.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>

namespace platform {

namespace {

struct DeferredQueue
{
    std::deque<std::function<void()>> requests;
    int holds = 0;
    int replyWaits = 0;
    int documentWork = 0;
    int windowLoans = 0;
    // Ended loans whose requests still wait: each leaves a mark at the queue's end.
    int loanMarks = 0;
    bool scheduled = false;
};

DeferredQueue &deferredQueue()
{
    static DeferredQueue queue;
    return queue;
}

void runNextDeferredRequest();

// One request a turn of the event loop: the next waits for the loop to come round again.
void scheduleDeferredRequests()
{
    DeferredQueue &queue = deferredQueue();
    if (queue.scheduled || queue.holds > 0 || queue.requests.empty() || !QCoreApplication::instance())
        return;
    queue.scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        deferredQueue().scheduled = false;
        runNextDeferredRequest();
    });
}

void runNextDeferredRequest()
{
    DeferredQueue &queue = deferredQueue();
    if (queue.holds > 0 || queue.requests.empty())
        return;
    const std::function<void()> request = std::move(queue.requests.front());
    queue.requests.pop_front();
    const DeferredRequestHold running;
    if (request)
        request();
}

} // namespace

void deferRequest(std::function<void()> request)
{
    deferredQueue().requests.push_back(std::move(request));
    scheduleDeferredRequests();
}

std::size_t deferredRequestCount() { return deferredQueue().requests.size(); }

void runDeferredRequests()
{
    while (!deferredQueue().requests.empty() && deferredQueue().holds == 0)
        runNextDeferredRequest();
}

DeferredRequestHold::DeferredRequestHold() { ++deferredQueue().holds; }

DeferredRequestHold::~DeferredRequestHold()
{
    if (--deferredQueue().holds == 0)
        scheduleDeferredRequests();
}

bool deferredRequestsHeld() { return deferredQueue().holds > 0; }

bool freeToRun()
{
    runDeferredRequests();
    return !deferredRequestsHeld() && deferredQueue().requests.empty();
}

bool freeToServeEvent()
{
    runDeferredRequests();
    const DeferredQueue &queue = deferredQueue();
    // What waits behind a reply wait alone was kept back by that wait, not by a running road.
    return queue.holds == queue.replyWaits && (queue.replyWaits > 0 || queue.requests.empty());
}

ReplyWaitHold::ReplyWaitHold() { ++deferredQueue().replyWaits; }
ReplyWaitHold::~ReplyWaitHold() { --deferredQueue().replyWaits; }

void runWhenFree(std::function<void()> road)
{
    if (!freeToRun()) {
        deferRequest(std::move(road));
        return;
    }
    const DeferredRequestHold running;
    road();
}

DocumentBusyScope::DocumentBusyScope() { ++deferredQueue().documentWork; }

// Before the hold ends: the requests it lets run see no document busy.
DocumentBusyScope::~DocumentBusyScope() { --deferredQueue().documentWork; }

bool documentBusy() { return deferredQueue().documentWork > 0; }

WindowLoanScope::WindowLoanScope() { ++deferredQueue().windowLoans; }

WindowLoanScope::~WindowLoanScope()
{
    DeferredQueue &queue = deferredQueue();
    --queue.windowLoans;
    if (queue.requests.empty())
        return;
    ++queue.loanMarks;
    deferRequest([] { --deferredQueue().loanMarks; });
}

bool windowOnLoan()
{
    const DeferredQueue &queue = deferredQueue();
    return queue.windowLoans > 0 || queue.loanMarks > 0;
}

} // namespace platform
