/*
 * Clicks on and calls into a ListBox of five rows and checks which rows are selected, which one is
 * current, which boxes are ticked and what the click handler is told. Clicks are sent as mouse
 * events to the viewport of the QTreeWidget underneath, at points taken from the rows' own
 * rectangles. The selection tests rely on one rule: listIndex gives the first selected row in list
 * order, or -1 when there is none.
 */
#include "platform/list_box.h"
#include "platform/window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ListBox;
using platform::Window;

// Five rows A..E; presses go through the list's own viewport, as the user's clicks do.
class ListSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *text : {"A", "B", "C", "D", "E"})
            list.addRow(QString::fromLatin1(text));
        // Set after the rows are added, so changes counts nothing from the filling.
        list.onChange = [this] { ++changes; };
        window.show();
    }

    // The cast is unchecked and holds only while ListBox builds its widget as a QTreeWidget.
    QTreeWidget *tree() const { return static_cast<QTreeWidget *>(list.widget()); }

    QPoint centreOf(int row) const
    {
        // The rectangle is in viewport coordinates, the same that press sends its events in. The
        // row must exist, since topLevelItem gives null past the end.
        return tree()->visualItemRect(tree()->topLevelItem(row)).center();
    }

    void press(const QPoint &at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget *viewport = tree()->viewport();
        QMouseEvent down(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, keys);
        QApplication::sendEvent(viewport, &down);
        // The buttons argument is the state after the event, so the left button is in it for the
        // press and gone for the release.
        QMouseEvent up(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, keys);
        QApplication::sendEvent(viewport, &up);
    }

    Window window{Window::Frame::Document, "List", 300, 300};
    ListBox &list = window.add<ListBox>("List", 10, 10, 200, 250);
    int changes = 0;
};

TEST_F(ListSelection, ShiftSelectsARangeAndCtrlAddsOrRemovesOneRow)
{
    list.setMultipleSelection(true);
    press(centreOf(3));
    press(centreOf(1), Qt::ControlModifier);
    // Chosen last but first in the list: the current row is the first in list order.
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.listIndex(), 1);

    // A plain click drops the earlier choice and becomes the anchor, so the shift click on 3 takes
    // in 1, 2 and 3.
    press(centreOf(1));
    press(centreOf(3), Qt::ShiftModifier);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1, 2, 3}));
    press(centreOf(2), Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(list.isSelected(3));
    EXPECT_FALSE(list.isSelected(2));
    EXPECT_GT(changes, 0);

    list.setListIndex(4); // by code, one row alone
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{4}));
}

TEST_F(ListSelection, ASingleSelectionListKeepsOneRow)
{
    press(centreOf(3));
    // Control would add a row in a multiple-selection list; here row 1 replaces row 3.
    press(centreOf(1), Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1}));
}

TEST_F(ListSelection, SelectingByCodeAddsAndRemovesRows)
{
    list.setMultipleSelection(true);
    list.setSelected(4, true);
    list.setSelected(0, true);
    list.setSelected(9, true); // no such row
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 4}));
    EXPECT_EQ(list.listIndex(), 0);
    list.setSelected(0, false);
    // With 0 gone, the first selected row is 4. Removing that row leaves nothing selected.
    EXPECT_EQ(list.listIndex(), 4);
    list.removeRow(4);
    EXPECT_EQ(list.listIndex(), -1);
}

TEST_F(ListSelection, ACheckBoxColumnGivesEveryRowABoxIncludingRowsAddedLater)
{
    list.setCheckBoxColumn(0);
    list.addRow("F");
    // Inserting at 0 moves the others down by one: Top is 0, A to E are 1 to 5 and F is 6, the row
    // ticked below.
    list.insertRow(0, "Top");
    for (int row = 0; row < list.listCount(); ++row) {
        EXPECT_FALSE(list.isCellChecked(row, 0)) << row;
        EXPECT_TRUE(tree()->topLevelItem(row)->flags() & Qt::ItemIsUserCheckable) << row;
    }
    list.setCellChecked(6, 0, true);
    list.setCellChecked(2, 0, true);
    list.setCellChecked(2, 0, false);
    EXPECT_TRUE(list.isCellChecked(6, 0));
    EXPECT_FALSE(list.isCellChecked(2, 0));
    EXPECT_EQ(list.list(6), "F"); // the box does not change the row's text
}

TEST_F(ListSelection, APressReportsItsRowAndMinusOneBelowTheLastRow)
{
    std::vector<int> rows;
    bool consume = false;
    // The handler's result decides what happens next: false lets the press go on and select the
    // row, true keeps it from the list. consume is captured by reference, so setting it later
    // changes the same handler.
    list.onCellClick = [&](int row, int column, int, int) {
        EXPECT_EQ(column, 0);
        rows.push_back(row);
        return consume;
    };
    press(centreOf(2));
    EXPECT_EQ(list.listIndex(), 2);
    const QRect last = tree()->visualItemRect(tree()->topLevelItem(4));
    press(QPoint(last.center().x(), last.bottom() + 30));
    EXPECT_EQ(rows, (std::vector<int>{2, -1}));

    consume = true; // a handled press does not reach the list
    // Gives the selection a known start, so a press on row 4 that got through would show.
    list.setListIndex(2);
    press(centreOf(4));
    EXPECT_EQ(list.listIndex(), 2);
}

} // namespace
