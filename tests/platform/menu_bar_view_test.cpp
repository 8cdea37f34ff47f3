// A window's visible menu bar: its items run as their shortcuts do, and the content area keeps
// the places and sizes that code gives it.
#include "platform/application.h"
#include "platform/edit_field.h"
#include "platform/menu_bar_view.h"
#include "platform/window.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Kind = platform::MenuItem::Kind;

// A model as the viewer's: the quit and application items last in the Edit menu.
std::unique_ptr<platform::MenuBar> editMenuBar()
{
    auto bar = std::make_unique<platform::MenuBar>();
    platform::Menu &edit = bar->addMenu(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    edit.addItem(QStringLiteral("EditUndo"), QStringLiteral("Undo"), QStringLiteral("Cmd+Z"), false);
    edit.addItem(QStringLiteral("Separator"), QStringLiteral("-"), QString(), false);
    edit.addItem(QStringLiteral("EditCut"), QStringLiteral("Cut"), QStringLiteral("Cmd+X"), false);
    edit.addItem(QStringLiteral("EditCopy"), QStringLiteral("Copy"), QStringLiteral("Cmd+C"), false);
    edit.addItem(QStringLiteral("EditPaste"), QStringLiteral("Paste"), QStringLiteral("Cmd+V"), false);
    edit.addItem(QStringLiteral("EditClear"), QStringLiteral("Clear"), QString(), false);
    edit.addItem(QStringLiteral("EditQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true, Kind::Quit);
    edit.addItem(QStringLiteral("About"), QStringLiteral("About..."), QString(), false, Kind::ApplicationMenu);
    return bar;
}

// Each test gets its own application, menu bar and window, with counters that the Quit and About
// handlers raise.
class MenuBarView : public ::testing::Test
{
protected:
    MenuBarView()
    {
        // The application takes the bar over, so from here on the items are reached through
        // app.menuBar().
        app.setMenuBar(editMenuBar());
        app.onQuit = [this] { ++quits; };
        // ShowsTheItemsWithTheirShortcutsAndSetsQuitAndAboutApart expects the About row without
        // (off), which rests on this flag.
        app.onEnableMenuItems = [this] { app.menuBar()->item(QStringLiteral("About"))->enabled = true; };
        // The comma operator counts the call first and then gives true as the handler's result.
        app.menuBar()->item(QStringLiteral("About"))->onAction = [this] { return ++abouts, true; };
        // Set before the bar is shown, so 200 is the top of the frame, and the content then moves
        // down by the bar's height. MenuBarPlacing does it the other way round.
        window.setContentBounds(100, 200, 300, 150);
        platform::showMenuBar(window, &app);
    }

    // The tests calculate with the measured height and not with a fixed number.
    int bar() const { return window.menuBarHeight(); }
    // Gives null if the field's widget is not a QLineEdit; the callers use the result without a
    // check.
    QLineEdit *line() const { return qobject_cast<QLineEdit *>(field.widget()); }
    // The window takes the focus at its activation, as the main window does; then the user
    // clicks into the field.
    void focusField()
    {
        // Showing comes first, because a field in a hidden window cannot hold the focus.
        window.show();
        QApplication::setActiveWindow(window.contentWidget());
        window.takeFocus();
        UserInput::click(field.widget(), QPoint(5, 5));
        QApplication::processEvents();
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_EQ(QApplication::focusWidget(), field.widget());
    }

    // Declared before window so that it is destroyed after it: the window shows a bar whose model
    // this object holds.
    platform::Application app;
    int quits = 0, abouts = 0;
    platform::Window window{platform::Window::Frame::Document, QStringLiteral("Window"), 300, 150};
    platform::EditField &field = window.add<platform::EditField>(QStringLiteral("Field"), 10, 20, 200, 22);
};

// A row is the caption, a tab and the shortcut, with (off) for a disabled item, and Cmd in the
// model is shown as Ctrl. The model has a single separator, after Undo. The two around Quit come
// from the view, which sets Quit and About apart.
TEST_F(MenuBarView, ShowsTheItemsWithTheirShortcutsAndSetsQuitAndAboutApart)
{
    // Nothing has the focus: the edit items are off.
    EXPECT_EQ(shownMenus(window), (QStringList{"Edit", "  Undo\tCtrl+Z (off)", "  -", "  Cut\tCtrl+X (off)",
                                               "  Copy\tCtrl+C (off)", "  Paste\tCtrl+V (off)", "  Clear (off)", "  -",
                                               "  Quit\tCtrl+Q", "  -", "  About..."}));
    focusField();
    EXPECT_TRUE(shownMenus(window).contains("  Copy\tCtrl+C"));
}

TEST_F(MenuBarView, ClicksRunQuitAndTheItemsHandler)
{
    window.show();
    // Items are given by their model names, About and EditQuit, while the menu is given by its
    // caption.
    ASSERT_TRUE(clickMenuItem(window, "Edit", "About"));
    EXPECT_EQ(abouts, 1);
    ASSERT_TRUE(clickMenuItem(window, "Edit", "EditQuit"));
    EXPECT_EQ(quits, 1);
    // A disabled item does nothing.
    ASSERT_TRUE(clickMenuItem(window, "Edit", "EditCopy"));
    // Still one About and one Quit: clickMenuItem returns true for the disabled Copy row too, so
    // only the counters show that nothing ran.
    EXPECT_EQ(quits + abouts, 2);
}

// One edit command with the texts it must leave: field is the expected content of the field and
// clipboard that of the clipboard.
struct EditCase
{
    const char *name;
    const char *item;
    const char *field;
    const char *clipboard;
};

// gtest uses this to label a case by its name rather than by the bytes of its pointers.
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }

class MenuBarEditing : public MenuBarView, public ::testing::WithParamInterface<EditCase>
{
};

// "abcdef" with "cd" selected, "XY" on the clipboard.
TEST_P(MenuBarEditing, ActsOnTheFocusedField)
{
    const EditCase &c = GetParam();
    field.setText(QStringLiteral("abcdef"));
    focusField();
    // The arguments are start and length, so 2, 2 selects cd. It has to follow focusField, whose
    // click into the field would move the cursor and drop the selection.
    line()->setSelection(2, 2);
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    ASSERT_TRUE(clickMenuItem(window, "Edit", c.item));
    EXPECT_EQ(field.text(), c.field);
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
    // The command must leave the focus in the field, or the next one would have nothing to act on.
    EXPECT_EQ(QApplication::focusWidget(), field.widget());
}

INSTANTIATE_TEST_SUITE_P(Items, MenuBarEditing,
                         ::testing::Values(EditCase{"Cut", "EditCut", "abef", "cd"},
                                           EditCase{"Copy", "EditCopy", "abcdef", "cd"},
                                           EditCase{"Paste", "EditPaste", "abXYef", "XY"},
                                           EditCase{"Clear", "EditClear", "abef", "XY"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A field that takes no edits: its owner's read-only mark, or a text longer than it shows.
// Undo, Cut, Paste and Clear leave it as it is, by the menu and by their keys. The menu does
// not offer them on the read-only field; the field that shows part of its text tells its owner
// of each, by either road.
enum class Fixed { ReadOnly, ShowsPart };
enum class Road { Menu, Key };

struct FixedFieldCase
{
    Fixed field;
    Road road;
    const char *item;
    Qt::Key key; // none for Clear
};

// Builds test names such as ReadOnlyMenuUndo; substr(4) drops Edit from EditUndo. gtest wants
// parameter names to be unique and made of letters, digits and underscores, so all three parts are
// needed to tell the cases apart.
std::string fixedFieldCaseName(const FixedFieldCase &c)
{
    return std::string(c.field == Fixed::ReadOnly ? "ReadOnly" : "ShowsPart") + (c.road == Road::Menu ? "Menu" : "Key") +
           std::string(c.item).substr(4);
}

// Texts of a hundred thousand characters, told apart by their lengths and ends.
::testing::AssertionResult sameText(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // Only the sizes and the last 12 characters go into the message, where EXPECT_EQ would print
    // the long texts themselves.
    return ::testing::AssertionFailure() << actual.size() << " characters ending \"" << actual.right(12).toStdString()
                                         << "\", not " << expected.size() << " ending \""
                                         << expected.right(12).toStdString() << '"';
}

void PrintTo(const FixedFieldCase &c, std::ostream *os) { *os << fixedFieldCaseName(c); }

// Makes 14 cases: for each of the two kinds of field, four commands by menu and three by key.
// Clear has no key, marked by Key_unknown, so its key case is left out.
std::vector<FixedFieldCase> fixedFieldCases()
{
    const std::pair<const char *, Qt::Key> commands[] = {
        {"EditUndo", Qt::Key_Z}, {"EditCut", Qt::Key_X}, {"EditPaste", Qt::Key_V}, {"EditClear", Qt::Key_unknown}};
    std::vector<FixedFieldCase> cases;
    for (const Fixed field : {Fixed::ReadOnly, Fixed::ShowsPart})
        for (const Road road : {Road::Menu, Road::Key})
            for (const auto &[item, key] : commands)
                if (road == Road::Menu || key != Qt::Key_unknown)
                    cases.push_back({field, road, item, key});
    return cases;
}

class MenuBarFixedField : public MenuBarView, public ::testing::WithParamInterface<FixedFieldCase>
{
protected:
    // The item's row as the opened menu shows it.
    QString shownRow(const QString &item)
    {
        // Rows show captions, not model names, so EditUndo is first turned into Undo, which
        // matches the row that begins with two spaces and Undo. The item must be in the bar, as
        // the result is used without a check. A caption that is not shown gives an empty string.
        const QString caption = app.menuBar()->item(item)->text;
        for (const QString &row : shownMenus(window))
            if (row.startsWith(QStringLiteral("  ") + caption))
                return row.trimmed();
        return {};
    }
};

TEST_P(MenuBarFixedField, KeepsItsText)
{
    const FixedFieldCase &c = GetParam();
    QString text = QStringLiteral("abcdef");
    if (c.field == Fixed::ShowsPart) {
        // Four characters longer than the longest line the field shows, so the end of the text is
        // held but not visible. Losing it would show up in the comparison at the end.
        text = QString(platform::EditField::kLongestShownLine, u'x') + QStringLiteral("tail");
        field.setText(text);
        focusField();
    } else {
        // An edit to undo, made before the owner marked the field.
        field.setText(text);
        focusField();
        // Moves the cursor to the end without selecting, so the ! is appended: abcdef becomes
        // abcdef!.
        line()->end(false);
        ASSERT_TRUE(UserInput::type(QStringLiteral("!")));
        text = field.text();
        ASSERT_EQ(text.right(1), "!");
        // The mark comes after the typing, which it would have refused.
        field.setReadOnly(true);
    }
    // What the line edit holds can be shorter than field.text(), so both are remembered and
    // compared separately.
    const QString shown = line()->text();
    // Selects three characters, so that Cut and Clear have something to remove and Paste something
    // to replace.
    line()->setSelection(2, 3);
    int told = 0;
    field.onEditRefused = [&told] { ++told; };
    QApplication::clipboard()->setText(QStringLiteral("XY"));

    if (c.road == Road::Menu) {
        // Only the read-only field turns the row off. On the partly shown field it stays on, since
        // the click has to get through for the refusal to be reported.
        EXPECT_EQ(shownRow(c.item).endsWith(QStringLiteral("(off)")), c.field == Fixed::ReadOnly)
            << shownRow(c.item).toStdString();
        ASSERT_TRUE(clickMenuItem(window, "Edit", c.item));
    } else {
        // Ctrl with a letter carries a control character as its text, counted from A as 1: Z gives
        // 90 - 65 + 1 = 26, X gives 24 and V gives 22.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier, QString(QChar(char16_t(c.key - Qt::Key_A + 1))));
        UserInput::send(QApplication::focusWidget(), press);
    }
    EXPECT_TRUE(sameText(field.text(), text));
    EXPECT_TRUE(sameText(line()->text(), shown));
    EXPECT_EQ(QApplication::clipboard()->text(), "XY");
    // One refused command gives exactly one notice, and the read-only field gives none.
    EXPECT_EQ(told, c.field == Fixed::ShowsPart ? 1 : 0);
    EXPECT_EQ(QApplication::focusWidget(), field.widget());
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuBarFixedField, ::testing::ValuesIn(fixedFieldCases()),
                         [](const auto &info) { return fixedFieldCaseName(info.param); });

// Copy and the field's own select-all key still reach a field that takes no edits.
TEST_F(MenuBarView, AFieldThatTakesNoEditsStillCopiesAndSelectsAll)
{
    const QString text = QString(platform::EditField::kLongestShownLine, u'x') + QStringLiteral("tail");
    field.setText(text);
    focusField();
    // Character 1 is the control character that goes with Ctrl+A.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    UserInput::send(field.widget(), selectAll);
    // Select-all covers what the line shows, so both the selection and the copy stop before tail,
    // while the field keeps its whole text.
    EXPECT_EQ(field.selLength(), platform::EditField::kLongestShownLine);
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    ASSERT_TRUE(clickMenuItem(window, "Edit", "EditCopy"));
    EXPECT_TRUE(sameText(QApplication::clipboard()->text(), text.left(platform::EditField::kLongestShownLine)));
    EXPECT_TRUE(sameText(field.text(), text));
}

// A window the window system places keeps its frame where it is.
TEST_F(MenuBarView, TheFrameKeepsItsPlaceAndGrowsByTheBar)
{
    // With a bar 22 high, for example, the content's top goes from 200 to 222 and the outer
    // widget's height from 150 to 172, while its corner stays at 100, 200. The field's widget
    // moves down inside the outer widget, yet field.top() stays 20 because it counts from the
    // content area.
    ASSERT_GT(bar(), 0);
    EXPECT_EQ(QRect(window.left(), window.top(), window.width(), window.height()), QRect(100, 200 + bar(), 300, 150));
    EXPECT_EQ(window.contentWidget()->geometry(), QRect(100, 200, 300, 150 + bar()));
    EXPECT_EQ(field.widget()->mapTo(window.contentWidget(), QPoint(0, 0)), QPoint(10, 20 + bar()));
    EXPECT_EQ(field.top(), 20);
    EXPECT_EQ(window.menuBarWidget()->geometry(), QRect(0, 0, 300, bar()));
}

// One way to move or size a window, and the content rectangle it must leave when it starts at 100,
// 220 with a size of 300 by 150.
struct Placing
{
    const char *name;
    platform::Window::Frame frame;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*place)(platform::Window &);
    QRect content;
};

void PrintTo(const Placing &p, std::ostream *os) { *os << p.name; }

class MenuBarPlacing : public ::testing::TestWithParam<Placing>
{
};

TEST_P(MenuBarPlacing, PlacesAndSizesTheContentArea)
{
    const Placing &p = GetParam();
    platform::Application app;
    app.setMenuBar(editMenuBar());
    platform::Window window(p.frame, QStringLiteral("Window"), 300, 150);
    platform::showMenuBar(window, &app);
    // The bar is already there, so these are the bounds of the content alone: its top is at 220
    // and the frame begins a bar's height above that.
    window.setContentBounds(100, 220, 300, 150);
    const int bar = window.menuBarHeight();
    p.place(window);
    EXPECT_EQ(QRect(window.left(), window.top(), window.width(), window.height()), p.content);
    // Only the top edge is moved, up by the bar's height: the frame is the content with the bar on
    // top.
    EXPECT_EQ(window.contentWidget()->geometry(), p.content.adjusted(0, -bar, 0, 0));
    EXPECT_EQ(window.contentArea()->geometry(), QRect(0, bar, p.content.width(), p.content.height()));
}

using Frame = platform::Window::Frame;

INSTANTIATE_TEST_SUITE_P(
    Setters, MenuBarPlacing,
    ::testing::Values(
        Placing{"Top", Frame::Document, [](platform::Window &w) { w.setTop(40); }, QRect(100, 40, 300, 150)},
        Placing{"Left", Frame::Document, [](platform::Window &w) { w.setLeft(7); }, QRect(7, 220, 300, 150)},
        Placing{"Height", Frame::Document, [](platform::Window &w) { w.setHeight(90); }, QRect(100, 220, 300, 90)},
        Placing{"Width", Frame::Document, [](platform::Window &w) { w.setWidth(420); }, QRect(100, 220, 420, 150)},
        Placing{"Bounds", Frame::Document, [](platform::Window &w) { w.setContentBounds(30, 60, 250, 120); },
                QRect(30, 60, 250, 120)},
        Placing{"MinimumHolds", Frame::Document,
                [](platform::Window &w) {
                    // The minimum counts the content without the bar: asking for 50 gives 100.
                    w.setMinimumSize(200, 100);
                    w.setHeight(50);
                },
                QRect(100, 220, 300, 100)},
        Placing{"FixedSizeHeight", Frame::MovableModal, [](platform::Window &w) { w.setHeight(90); },
                QRect(100, 220, 300, 90)},
        Placing{"NotResizableKeepsItsSize", Frame::Document,
                [](platform::Window &w) {
                    // With the grow box off, setContentBounds still moves the window to 30, 60 but
                    // leaves the size at 300 by 150.
                    w.setGrowBox(false);
                    w.setContentBounds(30, 60, 250, 120);
                },
                QRect(30, 60, 300, 150)}),
    [](const auto &info) { return std::string(info.param.name); });

// A click on the content area's background is reported in content coordinates.
TEST_F(MenuBarView, ABackgroundClickIsReportedInContentCoordinates)
{
    QPoint reported(-1, -1);
    window.onMouseDown = [&reported](int x, int y) {
        reported = QPoint(x, y);
        return true;
    };
    window.show();
    pressAt(window.contentArea(), QPoint(250, 100));
    EXPECT_EQ(reported, QPoint(250, 100));
    // The outer widget begins at the top of the bar, so the bar's height is added to aim at the
    // same spot.
    pressAt(window.contentWidget(), QPoint(250, 100 + bar()));
    EXPECT_EQ(reported, QPoint(250, 100));
}

} // namespace
