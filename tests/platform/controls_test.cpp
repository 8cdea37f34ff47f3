/*
 * Puts the platform's popup menu, list box, check box and edit field into a document window,
 * drives them by calls and synthetic Qt events, and checks what they report back. Counting
 * handlers hooked to the controls show when an event fires and when it must not, so the order of
 * calls within a test matters: a later count includes the earlier ones. Row, column and selection
 * indexes start at 0 and -1 means no selection, while the character position of a display line
 * starts at 1.
 */
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/fonts.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

using platform::Window;

class ControlsTest : public ::testing::Test
{
protected:
    // Googletest builds a new fixture for each test, so the controls one test adds are not there
    // in the next.
    Window m_window{Window::Frame::Document, "Controls", 400, 300};
};

TEST_F(ControlsTest, PopupMenuSelectsNothingWhenFilled)
{
    auto &popup = m_window.add<platform::PopupMenu>("Popup", 10, 10, 120, 22);
    int changes = 0;
    popup.onChange = [&] { ++changes; };
    for (const char *row : {"Times", "Helvetica", "Courier"})
        popup.addRow(row);
    EXPECT_EQ(popup.listCount(), 3);
    EXPECT_EQ(popup.listIndex(), -1);
    EXPECT_EQ(popup.text(), "");
    EXPECT_EQ(changes, 0);

    popup.setListIndex(1); // by code, the change event fires as for a click
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(popup.text(), "Helvetica");
    // Selecting the row that is already selected is no change, so the count stays at 1.
    popup.setListIndex(1);
    EXPECT_EQ(changes, 1);

    // Helvetica moves from row 1 to row 2 here and back to row 1 with the removal below; the
    // selection must follow the row, not the number.
    popup.insertRow(0, "Arial"); // the selected row keeps its selection
    EXPECT_EQ(popup.text(), "Helvetica");
    popup.removeRow(0);
    EXPECT_EQ(popup.text(), "Helvetica");
    popup.removeRow(1);
    EXPECT_EQ(popup.listIndex(), -1);
    // One change came from setListIndex(1) and one from losing the selected row. The insertion and
    // removal above it therefore fired nothing.
    EXPECT_EQ(changes, 2);

    popup.setRowTag(0, 42);
    EXPECT_EQ(popup.rowTag(0).toInt(), 42);
    // Only Times and Courier are left, so row 7 is out of range and reads as empty text.
    EXPECT_EQ(popup.list(7), "");
    popup.deleteAllRows();
    EXPECT_EQ(popup.listCount(), 0);
}

// A row of megabytes (a topic title) is drawn by its start, never cutting a character in two;
// the program reads and finds it whole.
TEST_F(ControlsTest, PopupMenuDrawsTheStartOfALongRowAndKeepsItWhole)
{
    auto &popup = m_window.add<platform::PopupMenu>("Popup", 10, 10, 120, 22);
    // The emoji takes two UTF-16 units, at 999 and 1000. A cut after 1000 units would leave half
    // of it, which is why the drawn text is expected to stop after the 999 letters.
    QString longRow = QString(999, u'a') + QStringLiteral("\U0001F600");
    while (longRow.size() < 3'000'000)
        longRow += QStringLiteral("title ");
    popup.addRow(QStringLiteral("short"));
    popup.addRow(longRow);
    popup.setListIndex(1);
    EXPECT_EQ(popup.list(1), longRow);
    EXPECT_EQ(popup.text(), longRow);
    EXPECT_EQ(popup.list(0), "short");

    // The Qt widget holds the shortened text and the popup answers with the full one, so both
    // sides are checked.
    const auto *combo = qobject_cast<const QComboBox *>(popup.widget());
    EXPECT_EQ(combo->itemText(1), QString(999, u'a'));
    EXPECT_EQ(combo->itemText(0), "short");
    // The long row moves from 1 to 2, and its full text has to move with it.
    popup.insertRow(0, QStringLiteral("first"));
    EXPECT_EQ(popup.text(), longRow);
    // Grabbing renders the widget, which runs the painting with the long row selected.
    EXPECT_FALSE(popup.widget()->grab().isNull());
}

TEST_F(ControlsTest, ListBoxRowsCellsAndSelection)
{
    auto &list = m_window.add<platform::ListBox>("List", 10, 40, 200, 100, 2);
    int changes = 0;
    list.onChange = [&] { ++changes; };
    list.addRow("b");
    list.addRow("a");
    list.setCell(1, 1, "second column");
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.cell(1, 1), "second column");
    EXPECT_EQ(list.list(0), "b");
    list.setListIndex(1);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(changes, 1);
    // Removing the selected row clears the selection and counts as the second change.
    list.removeRow(1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(changes, 2);
    // One row is left, so 5 is out of range and selects nothing.
    list.setListIndex(5);
    EXPECT_EQ(list.listIndex(), -1);
}

// Rows added at once go after the rows there, select nothing and fire nothing.
TEST_F(ControlsTest, ListBoxManyRowsAtOnce)
{
    auto &list = m_window.add<platform::ListBox>("List", 10, 40, 200, 100, 2);
    int changes = 0;
    list.onChange = [&] { ++changes; };
    list.addRow("first");
    list.addRows(3, "same");
    // A count of zero adds no row: 1 + 3 + 0 gives the 4 below.
    list.addRows(0, "none");
    EXPECT_EQ(list.listCount(), 4);
    EXPECT_EQ(list.list(0), "first");
    EXPECT_EQ(list.list(3), "same");
    EXPECT_EQ(list.cell(3, 1), "");
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(ControlsTest, CheckBoxValueByCodeFiresAction)
{
    auto &box = m_window.add<platform::CheckBox>("Bold", 10, 150, 100, 20);
    int actions = 0;
    box.onAction = [&] { ++actions; };
    // Qt reads a single ampersand in a button's text as a shortcut mark; the caption must still
    // come back as it was given.
    box.setCaption("Bold & Wide");
    EXPECT_EQ(box.caption(), "Bold & Wide");
    box.setValue(true);
    EXPECT_TRUE(box.value());
    EXPECT_EQ(actions, 1);
}

TEST_F(ControlsTest, EditFieldKeepsCrLineBreaksAndSelection)
{
    auto &memo = m_window.add<platform::EditField>("Memo", 10, 10, 300, 200, true);
    int changes = 0;
    memo.onTextChange = [&] { ++changes; };
    memo.setText("one\rtwo\r\rfour");
    EXPECT_EQ(memo.text(), "one\rtwo\r\rfour");
    EXPECT_EQ(changes, 1);
    // "one" and its line break fill offsets 0 to 3, so 4 is the t of "two", and five characters
    // reach past both breaks that follow.
    memo.setSelStart(4);
    memo.setSelLength(5);
    EXPECT_EQ(memo.selText(), "two\r\r");
    EXPECT_EQ(changes, 1); // selecting changes no text
    memo.setSelText("2\r");
    EXPECT_EQ(memo.text(), "one\r2\rfour");
    EXPECT_EQ(changes, 2);
    // The sum is the end of the selection, 4 + 2, whether the new text stays selected or the caret
    // just stands after it.
    EXPECT_EQ(memo.selStart() + memo.selLength(), 6);
}

TEST_F(ControlsTest, EditFieldDisplayLines)
{
    auto &memo = m_window.add<platform::EditField>("Memo", 10, 10, 300, 200, true);
    memo.setText("a\r\rb");
    EXPECT_EQ(memo.lineCount(), 3);
    EXPECT_EQ(memo.lineNumAtCharPos(0), 0);
    // Offset 2 is the second break, which is the whole of the empty middle line.
    EXPECT_EQ(memo.lineNumAtCharPos(2), 1);
    EXPECT_EQ(memo.lineNumAtCharPos(4), 2); // the end of the text
    // The lines start at offsets 0, 2 and 3, which this call reports counted from 1.
    EXPECT_EQ(memo.charPosAtLineNum(0), 1);
    EXPECT_EQ(memo.charPosAtLineNum(1), 3);
    EXPECT_EQ(memo.charPosAtLineNum(2), 4);

    // A long paragraph wraps at the field's width; wrapped lines keep every character.
    const QString words = QString("word ").repeated(60).trimmed();
    memo.setText(words);
    const int lines = memo.lineCount();
    EXPECT_GT(lines, 3);
    QString joined;
    for (int i = 0; i < lines; ++i) {
        // Back to an offset from 0. Each line ends where the next begins, so a character lost or
        // repeated at a wrap would show in the joined text.
        const int start = memo.charPosAtLineNum(i) - 1;
        const int end = i + 1 < lines ? memo.charPosAtLineNum(i + 1) - 1 : int(words.size());
        joined += words.mid(start, end - start);
        EXPECT_EQ(memo.lineNumAtCharPos(start), i);
    }
    EXPECT_EQ(joined, words);

    // A narrower field wraps into more lines, shown or not.
    memo.setWidth(150);
    EXPECT_GT(memo.lineCount(), lines);
}

TEST_F(ControlsTest, EditFieldScrollsToALine)
{
    m_window.show();
    auto &memo = m_window.add<platform::EditField>("Memo", 10, 10, 300, 80, true);
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QString("line %1").arg(i);
    memo.setText(lines.join(u'\r'));
    EXPECT_EQ(memo.scrollPosition(), 0);
    memo.setScrollPosition(12);
    // Pending layout and paint events run here, and the position must outlast them.
    QApplication::processEvents();
    EXPECT_EQ(memo.scrollPosition(), 12);
}

TEST_F(ControlsTest, MaxLengthLimitsTypingOnly)
{
    auto &field = m_window.add<platform::EditField>("ID", 10, 10, 200, 22);
    field.setMaxLength(3);
    field.setText("abcdef"); // text set by code is kept whole
    EXPECT_EQ(field.text(), "abcdef");
    field.setText("ab");
    field.setSelStart(2);
    for (const QString &typed : {QString("c"), QString("d")}) {
        // The key code is unknown on purpose: the character to insert comes from the event's text.
        // With the caret at 2, "c" fills the limit of 3 and "d" is refused.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(field.widget(), &key);
    }
    EXPECT_EQ(field.text(), "abc");
}

TEST_F(ControlsTest, FrameBoxesOfADocumentWindow)
{
    EXPECT_TRUE(m_window.hasGrowBox());
    EXPECT_TRUE(m_window.hasZoomBox());
    EXPECT_TRUE(m_window.hasCollapseBox());
    m_window.setZoomBox(false);
    m_window.setCollapseBox(false);
    m_window.setGrowBox(false);
    EXPECT_FALSE(m_window.hasZoomBox());
    EXPECT_FALSE(m_window.hasCollapseBox());
    EXPECT_FALSE(m_window.hasGrowBox());
    // A widget whose minimum and maximum sizes are equal cannot be resized, which is how the
    // missing grow box shows in Qt.
    EXPECT_EQ(m_window.contentWidget()->minimumSize(), m_window.contentWidget()->maximumSize());
    m_window.setGrowBox(true);
    EXPECT_NE(m_window.contentWidget()->minimumSize(), m_window.contentWidget()->maximumSize());

    Window box(Window::Frame::MovableModal, "Box", 100, 100);
    EXPECT_FALSE(box.hasGrowBox());
    EXPECT_FALSE(box.hasZoomBox());
}

TEST_F(ControlsTest, EditFieldFontAndSizeKeepTheStyle)
{
    auto &field = m_window.add<platform::EditField>("Sample", 10, 10, 200, 30);
    field.setBold(true);
    field.setUnderline(true);
    // Font and size are set after the style, so building a fresh font in either setter would lose
    // bold and underline.
    field.setTextFont("Liberation Serif");
    field.setTextSize(20);
    EXPECT_EQ(field.textFont(), "Liberation Serif");
    EXPECT_EQ(field.textSize(), 20);
    EXPECT_TRUE(field.bold());
    EXPECT_TRUE(field.underline());
    EXPECT_FALSE(field.italic());
    field.setTextFont("System");
    // "System" is not a family of its own: it stands for the platform's system font, and the size
    // set before stays.
    EXPECT_EQ(field.textFont(), platform::systemFont(12).family());
    EXPECT_EQ(field.textSize(), 20);
    field.setTextSize(0); // no size: the default
    EXPECT_EQ(field.textSize(), 12);
    EXPECT_TRUE(field.bold());
}

TEST_F(ControlsTest, BackgroundClickGoesToTheWindow)
{
    auto &box = m_window.add<platform::CheckBox>("Box", 10, 10, 100, 20);
    std::vector<QPoint> clicks;
    m_window.onMouseDown = [&clicks](int x, int y) {
        clicks.emplace_back(x, y);
        return false;
    };
    // Both presses are sent straight to the content widget, so the second one reaches the window
    // although it lies over the check box; the window has to tell by position that it is not on
    // the background.
    auto click = [this](QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, m_window.contentWidget()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.contentWidget(), &press);
    };
    click(QPoint(200, 150));
    click(QPoint(box.left() + 5, box.top() + 5)); // on a control: not the background
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], QPoint(200, 150));
}

} // namespace
