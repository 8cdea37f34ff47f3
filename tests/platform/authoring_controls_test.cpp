/*
 * Checks the menu, text field and list box wrappers that authoring windows are built from, using
 * real Qt widgets. Menu tests go through openMenu, which answers the menu's modal run from a
 * responder and collects the rows shown and the actions raised. The field tests share a window and
 * look at the order in which handlers and the field itself see an event. The list box test reads
 * column widths from the underlying tree widget.
 */
#include "platform/contextual_menu.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/modal.h"
#include "platform/window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using platform::ContextualMenu;
using platform::ModalRun;
using platform::ResponderScope;

// Opens the menu with the responder picking `choice` ("" dismisses it); the rows it saw and
// what reached onAction.
struct MenuOutcome
{
    QStringList rows;
    QStringList actions;
    bool chose = false;
};

// The handler and the responder are both in place before open is called, and the outcome is
// complete when open returns.
MenuOutcome openMenu(ContextualMenu &menu, const QString &choice)
{
    MenuOutcome outcome;
    menu.onAction = [&outcome](const QString &item) { outcome.actions << item; };
    ResponderScope scope([&](ModalRun &run) {
        EXPECT_EQ(run.kind(), ModalRun::Kind::Menu);
        EXPECT_EQ(run.title(), menu.name());
        outcome.rows = run.items();
        // An empty choice skips choose altogether. When choose finds no such row it returns false,
        // and the run is then cancelled so that the menu does not stay open.
        outcome.chose = !choice.isEmpty() && run.choose(choice);
        if (!outcome.chose)
            run.cancel();
    });
    menu.open();
    return outcome;
}

// The "&" and "%" in the rows must come through unaltered, both in the list shown and in the text
// handed to the action.
TEST(ContextualMenuTest, HandsTheChosenRowToItsAction)
{
    ContextualMenu menu(QStringLiteral("TagPopup"));
    menu.addRow(QStringLiteral("BOLD %B[bold text]"));
    menu.addRow(QStringLiteral("Q&A %3[custom style]"));
    const MenuOutcome outcome = openMenu(menu, QStringLiteral("Q&A %3[custom style]"));
    EXPECT_EQ(outcome.rows, (QStringList{"BOLD %B[bold text]", "Q&A %3[custom style]"}));
    EXPECT_EQ(outcome.actions, QStringList{"Q&A %3[custom style]"});
}

// An unknown row is treated like a dismissal: choose reports false and no action follows. Once
// emptied, the menu must show no rows from before.
TEST(ContextualMenuTest, DismissedOrAnsweredWithNoRowItActsOnNothing)
{
    ContextualMenu menu(QStringLiteral("TagPopup"));
    menu.addRow(QStringLiteral("one"));
    EXPECT_TRUE(openMenu(menu, QString()).actions.isEmpty());
    const MenuOutcome unknown = openMenu(menu, QStringLiteral("two"));
    EXPECT_FALSE(unknown.chose);
    EXPECT_TRUE(unknown.actions.isEmpty());

    menu.deleteAllRows();
    EXPECT_EQ(menu.listCount(), 0);
    EXPECT_TRUE(openMenu(menu, QString()).rows.isEmpty());
}

class EditFieldEvents : public ::testing::Test
{
protected:
    platform::Window m_window{platform::Window::Frame::Document, QStringLiteral("Events"), 300, 200};
};

// The handler sees the caret where the press found it; a press it takes never reaches the
// field.
TEST_F(EditFieldEvents, MouseDownComesBeforeTheFieldAndMayTakeThePress)
{
    auto &memo = m_window.add<platform::EditField>(QStringLiteral("Memo"), 10, 10, 200, 100, true);
    memo.setText(QStringLiteral("one two three"));
    // Start 4 and length 3 select "two", so the handler can tell whether the field has already
    // moved the caret.
    memo.setSelStart(4);
    memo.setSelLength(3);
    QList<int> seen;
    memo.onMouseDown = [&](int, int) {
        seen << memo.selLength();
        return false;
    };
    memo.click();
    ASSERT_EQ(seen, QList<int>{3});
    EXPECT_EQ(memo.selLength(), 0) << "the field took the press and placed the caret";

    // The first click collapsed the selection, so it is set again before the handler that keeps
    // the press; a length still at 3 then means the field never saw it.
    memo.setSelStart(4);
    memo.setSelLength(3);
    memo.onMouseDown = [](int, int) { return true; };
    memo.click();
    EXPECT_EQ(memo.selLength(), 3);
}

TEST_F(EditFieldEvents, FocusChangesReachTheField)
{
    auto &line = m_window.add<platform::EditField>(QStringLiteral("Line"), 10, 10, 200, 22);
    QStringList events;
    line.onGotFocus = [&] { events << QStringLiteral("got"); };
    line.onLostFocus = [&] { events << QStringLiteral("lost"); };
    // Sending the events straight to the widget makes the test independent of whether the window
    // really gets the focus. sendEvent delivers at once, so events on the stack are fine.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(line.widget(), &in);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(line.widget(), &out);
    EXPECT_EQ(events, (QStringList{"got", "lost"}));
}

TEST(ListBoxColumns, PercentagesShareTheWidthAsTheListIsResized)
{
    platform::Window window(platform::Window::Frame::Document, QStringLiteral("Grid"), 600, 300);
    auto &grid = window.add<platform::ListBox>(QStringLiteral("Grid"), 0, 0, 400, 100, 2);
    grid.setColumnWidths(QStringLiteral("50%,50%"));
    auto *tree = qobject_cast<QTreeWidget *>(grid.widget());
    ASSERT_NE(tree, nullptr);
    const auto sectionWidths = [tree] { return std::pair<int, int>(tree->columnWidth(0), tree->columnWidth(1)); };
    // The last column also takes what rounding leaves.
    auto [first, second] = sectionWidths();
    // Half of 400 is 200 at most, and the lower bound leaves room for borders. After narrowing to
    // 200 the same reasoning gives a range of 71 to 100.
    EXPECT_GT(first, 170);
    EXPECT_LT(first, 201);
    EXPECT_GE(second, first);
    grid.setWidth(200);
    const int narrowed = sectionWidths().first;
    EXPECT_LT(narrowed, first);
    EXPECT_GT(narrowed, 70);
    EXPECT_LT(narrowed, 101);

    // A width of 0% has to hide the column, not merely make it narrow.
    grid.setColumnWidths(QStringLiteral("100%,0%"));
    EXPECT_TRUE(grid.isColumnShown(0));
    EXPECT_FALSE(grid.isColumnShown(1));
}

} // namespace
