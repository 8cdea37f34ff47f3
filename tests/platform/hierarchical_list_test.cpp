/*
 * Drives a two-column list box whose folders fill and empty themselves through its expand and
 * collapse events. Rows are numbered as displayed, children included, so opening a folder shifts
 * the rows below it. The fixture records the events and can join the rows into one string, which
 * the tests compare after each step. Some tests act on the underlying Qt tree instead, to imitate
 * the user or to look at the selection.
 */
#include "platform/list_box.h"
#include "platform/window.h"

#include <QStringList>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using platform::Window;

// Two folders whose open event adds the children named in their second cell, and whose
// close event removes them by row, as the framework's hierarchical lists are driven.
class HierarchicalList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.onExpandRow = [this](int row) {
            opened << row;
            // An empty cell gives no parts, so the folder Empty opens without children.
            for (const QString &child : list.cell(row, 1).split(u'+', Qt::SkipEmptyParts))
                list.addRow(child);
        };
        list.onCollapseRow = [this](int row) {
            closed << row;
            rowsWhenClosing = rows();
            // The number of children comes from the cell, not from the rows on view, so a test
            // that removed a child itself must not close that folder afterwards.
            const int children = int(list.cell(row, 1).split(u'+', Qt::SkipEmptyParts).size());
            // Goes from the last child up. For Fruit at row 0 it removes row 2, then row 1; the
            // other way round, removing row 1 would move pear there, and removing row 2 would then
            // take Empty.
            for (int r = row + children; r > row; --r)
                list.removeRow(r);
        };
        list.onChange = [this] { ++changes; };
        for (const char *folder : {"Fruit=apple+pear", "Empty=", "Trees=oak"}) {
            // The split keeps empty parts, so "Empty=" still has a second one to store.
            const QStringList parts = QString::fromLatin1(folder).split(u'=');
            list.addFolder(parts[0]);
            list.setCell(list.listCount() - 1, 1, parts[1]);
        }
    }

    QString rows() const
    {
        QStringList texts;
        for (int r = 0; r < list.listCount(); ++r)
            texts << list.list(r);
        return texts.join(u'|');
    }

    // The cast is unchecked and holds only while the list box is built on a QTreeWidget.
    QTreeWidget *tree() const { return static_cast<QTreeWidget *>(list.widget()); }

    // Must stay above the list, which is created from it: members are initialized in the order
    // they are declared.
    Window window{Window::Frame::Document, "List", 300, 300};
    platform::ListBox &list = window.add<platform::ListBox>("List", 10, 10, 200, 250, 2);
    QList<int> opened, closed;
    QString rowsWhenClosing;
    int changes = 0;
};

TEST_F(HierarchicalList, RowsAddedWhileAFolderOpensAreItsChildrenInDisplayOrder)
{
    EXPECT_EQ(rows(), "Fruit|Empty|Trees");
    EXPECT_TRUE(list.isFolder(0));
    list.setExpanded(0, true);
    EXPECT_EQ(opened, QList<int>{0});
    EXPECT_EQ(rows(), "Fruit|apple|pear|Empty|Trees");
    EXPECT_FALSE(list.isFolder(1));
    EXPECT_TRUE(list.isExpanded(0));
    list.setExpanded(0, true); // already open: no event
    EXPECT_EQ(opened, QList<int>{0});

    // Fruit's two children have moved Trees from row 2 to row 4, and its child oak becomes row 5.
    list.setExpanded(4, true);
    EXPECT_EQ(rows(), "Fruit|apple|pear|Empty|Trees|oak");
    list.setListIndex(5);
    EXPECT_EQ(list.listIndex(), 5);
    EXPECT_EQ(list.list(list.listIndex()), "oak");
    // Only the choice counts as a change; opening the folders and adding rows raised none.
    EXPECT_EQ(changes, 1);
}

TEST_F(HierarchicalList, TheCloseEventStillSeesTheChildrenAsRows)
{
    list.setExpanded(0, true);
    list.setExpanded(3, true); // nothing to add
    list.setExpanded(0, false);
    EXPECT_EQ(closed, QList<int>{0});
    // The event comes before the rows go, so the handler can still read and remove them by number.
    EXPECT_EQ(rowsWhenClosing, "Fruit|apple|pear|Empty|Trees");
    EXPECT_EQ(rows(), "Fruit|Empty|Trees");
    EXPECT_FALSE(list.isExpanded(0));
    list.setExpanded(0, true);
    EXPECT_EQ(rows(), "Fruit|apple|pear|Empty|Trees") << "opened again, the children come once";
}

TEST_F(HierarchicalList, TheUsersTriangleClicksRaiseTheSameEvents)
{
    // Goes past the list's own setExpanded(), as a click does. Top-level item 2 is also row 2
    // because no folder above it is open.
    tree()->expandItem(tree()->topLevelItem(2));
    EXPECT_EQ(opened, QList<int>{2});
    EXPECT_EQ(rows(), "Fruit|Empty|Trees|oak");
    tree()->collapseItem(tree()->topLevelItem(2));
    EXPECT_EQ(closed, QList<int>{2});
    EXPECT_EQ(rows(), "Fruit|Empty|Trees");
}

TEST_F(HierarchicalList, RemovingTheSelectedChildAndClearingReportTheChange)
{
    list.setExpanded(0, true);
    list.setListIndex(2);
    ASSERT_EQ(changes, 1);
    list.removeRow(2);
    // Removing the chosen row leaves no choice, rather than passing it to a neighbour, and counts
    // as a change.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rows(), "Fruit|apple|Empty|Trees");
    list.deleteAllRows();
    EXPECT_EQ(list.listCount(), 0);
    // With no rows left, there is no top row to name.
    EXPECT_EQ(list.topRow(), -1);
}

// A change handler that chooses another row, as choosing a folder opens it and chooses its
// first child: of one list's rows only the last chosen is selected, and so drawn.
TEST_F(HierarchicalList, ARowChosenWhileChoosingIsTheOnlyOneSelected)
{
    list.onChange = [this] {
        ++changes;
        const int row = list.listIndex();
        // The test for a row is needed because clearing the choice at the end can call this with
        // -1. The nesting ends at apple, which is no folder: choosing row 0 opens Fruit and
        // chooses row 1 from within the first change.
        if (row >= 0 && list.isFolder(row)) {
            list.setExpanded(row, true);
            list.setListIndex(row + 1);
        }
    };
    list.setListIndex(0);
    EXPECT_EQ(list.listIndex(), 1);
    ASSERT_EQ(tree()->selectedItems().size(), 1);
    EXPECT_EQ(tree()->selectedItems().first()->text(0), "apple");
    list.setListIndex(2); // a row that is chosen again
    list.setListIndex(2);
    EXPECT_EQ(tree()->selectedItems().size(), 1);
    EXPECT_EQ(list.listIndex(), 2);
    list.setListIndex(-1);
    EXPECT_TRUE(tree()->selectedItems().isEmpty());
}

TEST_F(HierarchicalList, ScrollingPutsTheRowAtTheTop)
{
    // With the three folders from SetUp this makes 63 rows, leaving enough below row 40 for it to
    // reach the top.
    for (int n = 0; n < 60; ++n)
        list.addFolder(QStringLiteral("More %1").arg(n));
    // Qt puts off the layout of hidden widgets, and scroll positions depend on it.
    window.show();
    list.scrollToTop(40);
    EXPECT_EQ(list.topRow(), 40);
    list.scrollToTop(0);
    EXPECT_EQ(list.topRow(), 0);
}

TEST_F(HierarchicalList, ZeroWidthColumnsAreHidden)
{
    list.setColumnWidths("100%,0%");
    EXPECT_TRUE(list.isColumnShown(0));
    EXPECT_FALSE(list.isColumnShown(1));
    // Hiding is not final: a width above zero brings the column back.
    list.setColumnWidths("50%,50%");
    EXPECT_TRUE(list.isColumnShown(1));
}

} // namespace
