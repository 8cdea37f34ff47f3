/*
 * Runs modal windows without a user. A ResponderScope holds a function that runModal calls when
 * the window is up, and that function presses buttons, sends keys or queues an event that ends the
 * run later. runModal returns when its window is hidden or closed, so the checks after it see
 * which button's handler ran and what state the window was left in.
 */
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::ModalRun;
using platform::PushButton;
using platform::Window;

// A movable modal box with an OK (default) and a Cancel (cancel) button that hide it.
struct TwoButtonBox
{
    Window window{Window::Frame::MovableModal, "Question", 300, 120};
    PushButton &ok = window.add<PushButton>("OKBtn", 200, 80, 80, 20);
    PushButton &cancel = window.add<PushButton>("CancelBtn", 100, 80, 80, 20);
    QString pressed;

    // The handlers capture this, so a box must stay where it was built. Hiding the window in them
    // is what ends the run.
    TwoButtonBox()
    {
        ok.setCaption("OK");
        ok.setDefault(true);
        cancel.setCaption("Cancel");
        cancel.setCancel(true);
        ok.onAction = [this] { pressed = "OK"; window.hide(); };
        cancel.onAction = [this] { pressed = "Cancel"; window.hide(); };
    }
};

TEST(ModalRun, ResponderAnswersByNameOrCaption)
{
    // OKBtn is the control's name and OK its caption; both must reach the same handler.
    for (const QString answer : {"OKBtn", "OK", "Cancel"}) {
        TwoButtonBox box;
        // Set up before runModal, which blocks until the window goes: code after that call could
        // no longer press anything.
        platform::ResponderScope responder([&](ModalRun &run) {
            EXPECT_EQ(run.title(), "Question");
            EXPECT_TRUE(box.window.isVisible());
            EXPECT_TRUE(run.press(answer));
        });
        platform::runModal(box.window);
        EXPECT_FALSE(box.window.isVisible());
        EXPECT_EQ(box.pressed, answer == "Cancel" ? "Cancel" : "OK");
    }
}

TEST(ModalRun, ReturnAndEscapePressDefaultAndCancelButtons)
{
    struct Case { int key; const char *pressed; };
    for (const Case c : {Case{Qt::Key_Return, "OK"}, Case{Qt::Key_Enter, "OK"}, Case{Qt::Key_Escape, "Cancel"}}) {
        TwoButtonBox box;
        platform::ResponderScope responder([&](ModalRun &run) {
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            // The key goes to the window's content and not to a button, so it is the window that
            // has to find the default or cancel button.
            QCoreApplication::sendEvent(run.window().contentWidget(), &press);
        });
        platform::runModal(box.window);
        EXPECT_EQ(box.pressed, c.pressed);
    }
}

TEST(ModalRun, HiddenOrDisabledButtonsCannotBePressed)
{
    TwoButtonBox box;
    box.ok.setVisible(false);
    box.cancel.setEnabled(false);
    platform::ResponderScope responder([&](ModalRun &run) {
        EXPECT_FALSE(run.press("OK"));
        EXPECT_FALSE(run.press("Cancel"));
        // OK is still marked as the default, but while hidden it does not count as one.
        EXPECT_EQ(run.window().defaultButton(), nullptr);
        run.cancel(); // no usable cancel button: the window is hidden
    });
    platform::runModal(box.window);
    EXPECT_EQ(box.pressed, "");
    EXPECT_FALSE(box.window.isVisible());
}

TEST(ModalRun, RunWaitsUntilTheWindowIsHiddenOrClosed)
{
    for (const bool closeIt : {false, true}) {
        TwoButtonBox box;
        bool closed = false;
        box.window.onClose = [&] { closed = true; };
        platform::ResponderScope responder([&](ModalRun &) {
            // Leave the box up; an event later ends the run as a user would.
            QTimer::singleShot(10, [&] { closeIt ? box.window.close() : box.window.hide(); });
        });
        platform::runModal(box.window);
        EXPECT_FALSE(box.window.isVisible());
        EXPECT_EQ(box.window.isClosed(), closeIt);
        // Hiding ends the run without closing the window, so onClose runs only in the other case.
        EXPECT_EQ(closed, closeIt);
    }
}

TEST(ModalRun, NestedRunsEachEndWithTheirOwnWindow)
{
    TwoButtonBox outer;
    TwoButtonBox inner;
    inner.window.setTitle("Inner");
    int depth = 0;
    // One responder serves both runs and tells them apart by title, which is why the inner window
    // was renamed.
    platform::ResponderScope responder([&](ModalRun &run) {
        if (run.title() == "Question") {
            ++depth;
            // Returns when the inner box is hidden. The outer run goes on until the press that
            // follows.
            platform::runModal(inner.window);
            EXPECT_TRUE(outer.window.isVisible());
            run.press("OK");
        } else {
            ++depth;
            run.press("Cancel");
        }
    });
    platform::runModal(outer.window);
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(outer.pressed, "OK");
    EXPECT_EQ(inner.pressed, "Cancel");
}

TEST(ModalRun, WindowWithoutCloseBoxIgnoresTheUsersClose)
{
    TwoButtonBox box;
    box.window.show();
    // Goes through the widget, as the user's close does. Window::close, used in the test of hiding
    // and closing above, does close a box of this kind.
    box.window.contentWidget()->close();
    EXPECT_FALSE(box.window.isClosed());
    EXPECT_TRUE(box.window.isVisible());

    Window document(Window::Frame::Document, "Doc", 200, 200);
    document.show();
    document.contentWidget()->close();
    EXPECT_TRUE(document.isClosed());
}

TEST(ModalRun, PlainMessageBoxShowsItsTextWithLineBreaks)
{
    QString seen;
    platform::ResponderScope responder([&](ModalRun &run) {
        seen = run.text();
        EXPECT_TRUE(run.press("OK"));
    });
    platform::messageBox("Exceeded MaxAttribute\rfor XMLNode");
    EXPECT_EQ(seen, "Exceeded MaxAttribute\rfor XMLNode");
}

TEST(StaticTextControl, KeepsCrTextAndShowsLineFeeds)
{
    Window w(Window::Frame::Document, "W", 200, 200);
    auto &label = w.add<platform::StaticText>("Label", 10, 10, 100, 40);
    // text() must give back the carriage return as it was set, whatever the label uses to break
    // the line on screen.
    label.setText("a\rb");
    EXPECT_EQ(label.text(), "a\rb");
    EXPECT_EQ(w.find<platform::StaticText>("Label"), &label);
    // find goes by name and type together: the name exists, but not as a PushButton.
    EXPECT_EQ(w.find<PushButton>("Label"), nullptr);
    EXPECT_EQ(label.left(), 10);
    EXPECT_EQ(label.width(), 100);
}

} // namespace

namespace {

// A picker hides its opener and shows it again: the opener's run goes on until its own OK.
TEST(ModalRun, AHideInsideKeepModalRunLeavesTheRunGoing)
{
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        TwoButtonBox box;
        bool stillRunning = false;
        platform::ResponderScope responder([&](ModalRun &) {
            // A zero timer fires from the event loop, so the hide happens during the run and not
            // while the responder is still being called.
            QTimer::singleShot(0, [&] {
                if (kept) {
                    // Lasts to the end of this block, so it covers the hide but not the show that
                    // follows.
                    const platform::KeepModalRun keep(box.window);
                    box.window.hide();
                } else {
                    box.window.hide();
                }
                box.window.show();
                // Another turn of the loop, so that a run the hide has ended is no longer counted
                // when isInModalRun is asked.
                QTimer::singleShot(0, [&] {
                    stillRunning = box.window.isInModalRun();
                    box.ok.push();
                });
            });
        });
        platform::runModal(box.window);
        EXPECT_EQ(stillRunning, kept);
        // In the case that is not kept, runModal can return before the second timer has fired.
        // This lets it fire while box and stillRunning still exist, so OK is pushed in both cases.
        QCoreApplication::processEvents();
        EXPECT_EQ(box.pressed, "OK");
        EXPECT_FALSE(box.window.isVisible());
    }
}

} // namespace
