// The field the user works in keeps the focus while a menu of the bar or the tag popup is
// open, so the Edit menu and the typing act on it; coming back from another window gives the
// focus to the window itself.
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "tests/app/form_control.h"
#include "tests/app/started_viewer.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/user_input.h"

#include <QClipboard>

namespace {

constexpr std::int32_t kEditPage = 2;

// Each test starts on the Edit page with the focus on the window itself, so a field has the focus
// only once the test has clicked it.
class FocusThroughMenus : public StartedViewer
{
protected:
    void SetUp() override
    {
        StartedViewer::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a viewer
        // that did not start.
        ASSERT_TRUE(start());
        form().SetPageControl(kEditPage);
        QApplication::setActiveWindow(form().contentWidget());
        ASSERT_EQ(QApplication::focusWidget(), form().contentWidget()) << "the activation gives the window the focus";
    }

    platform::EditField &field(const char *name) { return formControl<platform::EditField>(form(), name); }

    // The Edit menu's items as a click on its title shows them: "Copy" or "Copy (off)".
    QStringList editItemsByAClick()
    {
        // An empty list is returned when the menu is not found or does not open, which fails the
        // caller's comparison instead of crashing.
        QStringList items;
        auto *bar = qobject_cast<QMenuBar *>(form().menuBarWidget());
        // value(0) gives null for a bar without menus, where indexing would be out of range.
        QAction *title = bar ? bar->actions().value(0) : nullptr;
        if (!title || !title->menu())
            return items;
        QMenu *menu = title->menu();
        // A real click on the bar, not a call to open the menu, since what the click does to the
        // focus is under test.
        UserInput::click(bar, bar->actionGeometry(title).center());
        if (!waitFor([menu] { return menu->isVisible(); }))
            return items;
        // Separators have no such name and drop out. The text is cut at the tab, so "Copy" with a
        // shortcut behind it is listed as "Copy".
        for (QAction *item : menu->actions())
            if (item->objectName().startsWith(QLatin1String("Edit")) && item->objectName() != QLatin1String("EditQuit"))
                items << item->text().section(u'\t', 0, 0) + (item->isEnabled() ? QString() : QStringLiteral(" (off)"));
        // A menu left open would go on taking the mouse and key input of the steps that follow.
        menu->hide();
        return items;
    }
};

TEST_F(FocusThroughMenus, TheEditMenuOpenedByTheMouseActsOnTheFieldClickedBefore)
{
    platform::EditField &title = field("NameEdit");
    UserInput::click(title.widget(), QPoint(5, 5));
    title.setSelStart(0);
    title.setSelLength(4);
    ASSERT_EQ(title.selText(), "Cont");
    // A known text is put in first, so that finding "Cont" later proves that the menu's Copy acted
    // on the field.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    EXPECT_EQ(editItemsByAClick(), (QStringList{"Undo", "Cut", "Copy", "Paste", "Clear"}));
    EXPECT_EQ(QApplication::focusWidget(), title.widget());
    ASSERT_TRUE(clickMenuItem(form(), "Edit", "EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Cont");
    EXPECT_EQ(QApplication::focusWidget(), title.widget());
}

TEST_F(FocusThroughMenus, KeysTypedAfterATagPopupChoiceLandInTheTopicText)
{
    platform::EditField &body = field("BodyMemo");
    UserInput::click(body.widget(), QPoint(5, 5));
    // The tag goes in at the caret, so with the caret at the start and nothing selected the body
    // must begin with it.
    body.setSelStart(0);
    body.setSelLength(0);
    auto &tags = formControl<platform::BevelButton>(form(), "TagsBtn");
    ASSERT_TRUE(tags.isVisible()) << "the body has the focus";

    // Has to be in place before the button is clicked, as the popup is a modal run. Any other run,
    // or a menu without this item, is cancelled, so the test fails on the text below instead of
    // waiting.
    const platform::ResponderScope choose([](platform::ModalRun &run) {
        if (run.kind() != platform::ModalRun::Kind::Menu || !run.choose(QStringLiteral("BOLD %B[bold text]")))
            run.cancel();
    });
    UserInput::click(tags.widget(), QPoint(5, 5));
    ASSERT_TRUE(body.text().startsWith(QLatin1String("%B[] "))) << body.text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), body.widget());
    // The caret must be left between the brackets: typing "xyz" turns "%B[] " into "%B[xyz] ".
    EXPECT_TRUE(UserInput::type(QStringLiteral("xyz")));
    EXPECT_TRUE(body.text().startsWith(QLatin1String("%B[xyz] "))) << body.text().toStdString();
}

TEST_F(FocusThroughMenus, ComingBackFromAnotherWindowFocusesTheWindow)
{
    platform::EditField &title = field("NameEdit");
    UserInput::click(title.widget(), QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), title.widget());
    // A second window of the same process is enough here, since activating it takes the activation
    // away from the form.
    platform::Window other(platform::Window::Frame::Document, QStringLiteral("Another program"), 200, 100);
    other.show();
    QApplication::setActiveWindow(other.contentWidget());
    QApplication::setActiveWindow(form().contentWidget());
    // The title field had the focus before the switch, yet it is the window's content widget that
    // must have it now.
    EXPECT_EQ(QApplication::focusWidget(), form().contentWidget());
}

} // namespace
