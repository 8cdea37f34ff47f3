#include "platform/deferred_requests.h"
#include "platform/modal.h"
#include "platform/yield.h"
#include "platform/window.h"
#include "tests/support/wait_for.h"

#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::deferRequest;

bool allRan() { return platform::deferredRequestCount() == 0; }

// A box the user answers a while after it showed: its own loop runs meanwhile, and `during`
// runs in that loop.
void showBox(QStringList &log, const std::function<void()> &during)
{
    platform::Window box(platform::Window::Frame::MovableModal, QStringLiteral("Box"), 200, 100);
    const platform::ResponderScope user([&](platform::ModalRun &) {
        QTimer::singleShot(10, [&] {
            during();
            QCoreApplication::processEvents();
            QTimer::singleShot(30, [&] {
                log << QStringLiteral("box answered");
                box.hide();
            });
        });
    });
    log << QStringLiteral("box shown");
    platform::runModal(box);
}

TEST(DeferredRequests, RunFromTheEventLoopInTheOrderTheyCame)
{
    QStringList log;
    deferRequest([&] { log << QStringLiteral("first"); });
    deferRequest([&] { log << QStringLiteral("second"); });
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(waitFor(allRan));
    EXPECT_EQ(log, (QStringList{"first", "second"}));
}

TEST(DeferredRequests, ARequestThatComesWhileABoxShowsRunsAfterItIsAnswered)
{
    QStringList log;
    showBox(log, [&] { deferRequest([&] { log << QStringLiteral("request"); }); });
    ASSERT_TRUE(waitFor(allRan));
    EXPECT_EQ(log, (QStringList{"box shown", "box answered", "request"}));
}

// The next request waits for the box that one request opened.
TEST(DeferredRequests, ABoxThatARequestOpensHoldsTheNextOne)
{
    QStringList log;
    deferRequest([&] { showBox(log, [] {}); });
    deferRequest([&] { log << QStringLiteral("next"); });
    ASSERT_TRUE(waitFor(allRan));
    EXPECT_EQ(log, (QStringList{"box shown", "box answered", "next"}));
}

// A document's read yields to the event loop: the requests that come meanwhile, and those that
// waited already, run after it, in order; timers go on in its turns.
TEST(DeferredRequests, WaitWhileADocumentIsBusyAndTimersGoOn)
{
    QStringList log;
    platform::YieldClockScope clock;
    {
        const platform::DocumentBusyScope reading;
        EXPECT_TRUE(platform::documentBusy());
        deferRequest([&] { log << QStringLiteral("first"); });
        QTimer::singleShot(0, [&] {
            log << QStringLiteral("timer");
            deferRequest([&] { log << QStringLiteral("second"); });
        });
        for (int i = 0; i < 4 * 256; ++i) {
            clock.advance(1);
            platform::yield();
        }
        log << QStringLiteral("read ended");
    }
    EXPECT_FALSE(platform::documentBusy());
    ASSERT_TRUE(waitFor(allRan));
    EXPECT_EQ(log, (QStringList{"timer", "read ended", "first", "second"}));
}

// A window lent to an operation stays lent until what came while it was lent has run: what
// comes after the loan ends then waits behind it. With nothing waiting, the loan ends with
// its scope.
TEST(DeferredRequests, AWindowStaysLentUntilWhatCameDuringTheLoanHasRun)
{
    QStringList log;
    {
        const platform::WindowLoanScope loan;
        EXPECT_TRUE(platform::windowOnLoan());
        const platform::DeferredRequestHold running;
        deferRequest([&] { log << QStringLiteral("during the loan"); });
    }
    EXPECT_TRUE(platform::windowOnLoan());
    ASSERT_TRUE(waitFor(allRan));
    EXPECT_FALSE(platform::windowOnLoan());
    EXPECT_EQ(log, QStringList{"during the loan"});

    { const platform::WindowLoanScope loan; }
    EXPECT_FALSE(platform::windowOnLoan());
}

} // namespace
