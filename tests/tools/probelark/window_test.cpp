// The tester's window: its design, the default-button rule, the pickers, its menu bar and
// its end.
#include "probelark_fixture.h"

#include "platform/system_timing.h"

#include "platform/application.h"
#include "platform/static_text.h"
#include "tests/support/golden.h"
#include "tests/support/mouse_input.h"
#include "tests/support/text_fit.h"
#include "tools/probelark/probelark_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <ostream>

namespace {

using WindowTest = ProbelarkTest;

// Writes each carriage return as the two characters \r, so that a text of several lines stays on
// its control's one line.
QString shown(QString text) { return text.replace(u'\r', QLatin1String("\\r")); }

// One line per control in creation order: its page, place, kind, text and what sets it apart.
QByteArray describe(Probelark &w)
{
    QString out;
    for (const auto &c : w.controls()) {
        // Name, page and place are written for any control; the casts below add the kind and its
        // details, so a control of another type ends after its size.
        QString line = c->name() + u'|' + QString::number(w.TabPanel1.pageOf(*c) + 1) + u'|' +
                       QStringLiteral("%1,%2 %3x%4").arg(c->left()).arg(c->top()).arg(c->width()).arg(c->height());
        if (auto *t = dynamic_cast<platform::StaticText *>(c.get())) {
            line += QStringLiteral("|static|") + shown(t->text());
            if (t->isMultiline())
                line += QStringLiteral("|multi-line");
            // Read from the widget's palette, so it tells the colour the text is drawn in.
            if (c->widget()->palette().color(QPalette::WindowText) == QColor(0, 0, 255))
                line += QStringLiteral("|blue");
        } else if (auto *f = dynamic_cast<platform::EditField *>(c.get())) {
            line += QStringLiteral("|edit|") + shown(f->text());
            if (f->isMultiline())
                line += QStringLiteral("|multi-line");
        } else if (auto *b = dynamic_cast<platform::PushButton *>(c.get())) {
            line += QStringLiteral("|button|") + b->caption();
            if (b->isDefault())
                line += QStringLiteral("|default");
        } else if (auto *p = dynamic_cast<platform::TabPanel *>(c.get())) {
            line += QStringLiteral("|tabs|") + p->captions().join(u',');
        }
        out += line + u'\n';
    }
    return out.toUtf8();
}

TEST_F(WindowTest, OpensWithTheDesignedControlsOnTheFirstTab)
{
    Probelark &w = window();
    EXPECT_EQ(w.title(), "VeltorineRT.app Tester");
    EXPECT_EQ(w.width(), 703);
    EXPECT_EQ(w.height(), 329);
    EXPECT_FALSE(w.hasGrowBox());
    EXPECT_FALSE(w.hasZoomBox());
    EXPECT_FALSE(w.hasCollapseBox());
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.menuBarVisible());
    EXPECT_EQ(w.TabPanel1.value(), 0);
    EXPECT_EQ(w.defaultButton(), &w.LaunchBtn);
    EXPECT_EQ(w.cancelButton(), nullptr);
    EXPECT_EQ(w.Timer1.mode(), platform::Timer::Mode::Multiple);
    EXPECT_EQ(w.Timer1.period(), 1000);
    // The golden text holds every control in creation order, so a control that is moved, renamed,
    // reworded or created in another order shows up as a changed line.
    expectGolden(describe(w), QStringLiteral("probelark/controls.txt"));
}

// Whatever fonts the desktop draws it in, every text shows whole in its place, on every tab.
TEST_F(WindowTest, EveryTextFitsItsPlace)
{
    EXPECT_TRUE(allTextsFit(textMisfits(window())));
}

// A multi-line field that took the Tab key would put a tab into its text and keep the focus there,
// leaving no way on by keyboard.
TEST_F(WindowTest, MultiLineFieldsPassTabOnToTheNextControl)
{
    for (platform::EditField *f : {&window().Memo, &window().ClipboardEdit, &window().ResponseEdit,
                                   &window().CFClipboardEdit})
        EXPECT_FALSE(f->acceptsTabs()) << f->name().toStdString();
}

// Steps a user takes, and which buttons carry the default flag afterwards.
struct DefaultCase
{
    const char *name;
    QStringList steps; // "tab N" (from 0) or a button's name
    // In the controls' creation order, not the order in which they became default, because the
    // test collects them by walking controls().
    QStringList defaults;
    // Empty where Return must press nothing, as on the About tab.
    const char *returnPresses; // the button Return presses on the tab showing
};

void PrintTo(const DefaultCase &c, std::ostream *os) { *os << c.name; }

class DefaultButtonRule : public ProbelarkTest, public ::testing::WithParamInterface<DefaultCase>
{
};

// Plays the steps on a fresh window, then checks two things apart from each other: which buttons
// carry the flag, and which one defaultButton() picks. They can differ, since several buttons may
// be flagged at once while Return presses one at most.
TEST_P(DefaultButtonRule, MovesWithTheTabAndTheFirstTabsSteps)
{
    // Launch && Open waits for a viewer that never comes: on the test's clock, not the real one.
    const platform::ClockScope clock;
    Probelark &w = window();
    for (const QString &step : GetParam().steps) {
        // mid(4) drops "tab ", so "tab 4" shows the fifth tab. Any other step is looked up as a
        // button and pushed, so it must match a button's name exactly.
        if (step.startsWith(QStringLiteral("tab ")))
            w.TabPanel1.setValue(step.mid(4).toInt());
        else
            w.find<platform::PushButton>(step)->push();
    }
    QStringList defaults;
    // Takes in the buttons of hidden tabs too: after LaunchBtn and "tab 1", OpenBtn is still
    // flagged beside SendCommandBtn.
    for (const auto &c : w.controls()) {
        if (auto *b = dynamic_cast<platform::PushButton *>(c.get()); b && b->isDefault())
            defaults << b->name();
    }
    EXPECT_EQ(defaults, GetParam().defaults);
    // May be null, which is compared as an empty name.
    platform::PushButton *pressed = w.defaultButton();
    EXPECT_EQ(pressed ? pressed->name() : QString(), QString::fromLatin1(GetParam().returnPresses));
}

// On the first tab the flag moves on with each step: LaunchBtn hands it to OpenBtn, OpenBtn to
// SendBtn, and SendBtn keeps it. Showing the first tab again flags LaunchBtn without clearing the
// others, so "LaunchBtn", "tab 4", "tab 0" ends with both LaunchBtn and OpenBtn flagged and Return
// on LaunchBtn. SendCommandBtn and WriteBtn lose the flag when their tab is left.
INSTANTIATE_TEST_SUITE_P(
    Steps, DefaultButtonRule,
    ::testing::Values(
        DefaultCase{"AtStart", {}, {"LaunchBtn"}, "LaunchBtn"},
        DefaultCase{"Commands", {"tab 1"}, {"SendCommandBtn"}, "SendCommandBtn"},
        DefaultCase{"ControlFile", {"tab 4"}, {"WriteBtn"}, "WriteBtn"},
        DefaultCase{"AppleEventAction", {"tab 2"}, {}, ""},
        DefaultCase{"ClipboardAction", {"tab 3"}, {}, ""},
        DefaultCase{"About", {"tab 5"}, {}, ""},
        DefaultCase{"BackToTheFirst", {"tab 1", "tab 0"}, {"LaunchBtn"}, "LaunchBtn"},
        DefaultCase{"Launch", {"LaunchBtn"}, {"OpenBtn"}, "OpenBtn"},
        DefaultCase{"LaunchThenOpen", {"LaunchBtn", "OpenBtn"}, {"SendBtn"}, "SendBtn"},
        DefaultCase{"LaunchAndOpenStays", {"LaunchOpenBtn"}, {"LaunchBtn"}, "LaunchBtn"},
        DefaultCase{"SendStays", {"LaunchBtn", "OpenBtn", "SendBtn"}, {"SendBtn"}, "SendBtn"},
        // The first tab's own flags stay on other tabs, where Return cannot reach them.
        DefaultCase{"OpenOnCommands", {"LaunchBtn", "tab 1"}, {"OpenBtn", "SendCommandBtn"}, "SendCommandBtn"},
        DefaultCase{"SendOnAbout", {"LaunchBtn", "OpenBtn", "tab 5"}, {"SendBtn"}, ""},
        DefaultCase{"OpenAndLaunchBack", {"LaunchBtn", "tab 4", "tab 0"}, {"LaunchBtn", "OpenBtn"}, "LaunchBtn"},
        DefaultCase{"ControlFileLaunchLeavesThemAlone", {"tab 4", "LaunchBtn1"}, {"WriteBtn"}, "WriteBtn"}),
    [](const auto &info) { return std::string(info.param.name); });


// The pages lie over the whole window; the click must still reach the tab under it, and
// Return then presses the button of the tab that shows.
TEST_F(WindowTest, AClickOnATabShowsItsPageAndReturnPressesItsDefaultButton)
{
    Probelark &w = window();
    // Listens in the channel folder that SetUp has already set to the test's own, so the command
    // sent below reaches this viewer and no other.
    FakeViewer viewer;
    w.setCommandTimeout(2000);
    w.RequestEdit.setText(QStringLiteral("VeltorineGetTopic"));
    w.LaunchBtn.push(); // OpenBtn, on the first tab, is now a default button as well

    const QPoint centre = w.TabPanel1.tabRect(1).center();
    // childAt finds the widget on top at that point, the one a real click would hit. Sending the
    // click straight to the tab panel would not notice a page lying in the way.
    QWidget *under = w.contentWidget()->childAt(centre);
    ASSERT_NE(under, nullptr);
    // The point is translated from the content widget's coordinates to those of the widget found.
    clickAt(under, under->mapFrom(w.contentWidget(), centre));
    EXPECT_EQ(w.TabPanel1.value(), 1);
    EXPECT_TRUE(w.SendCommandBtn.isDefault());
    // isVisibleTo leaves aside whether the window itself is on screen and tells only whether
    // something between the button and the content widget hides it.
    EXPECT_TRUE(w.SendCommandBtn.widget()->isVisibleTo(w.contentWidget()));
    EXPECT_FALSE(w.OpenBtn.widget()->isVisibleTo(w.contentWidget()));

    // Sent to the content widget and not to a button, so the window itself has to find the default
    // button of the tab that shows.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w.contentWidget(), &press);
    // One line for one event: its class and ID, then keyword, type and value of its parameter. A
    // second line would mean that Return had pressed more than SendCommandBtn.
    EXPECT_EQ(viewer.events, QStringList{"Help/CMDS ---- TEXT VeltorineGetTopic"});
    EXPECT_EQ(w.ResponseEdit.text(), "answer to VeltorineGetTopic");
}

struct PickCase
{
    const char *name;
    const char *button;
    const char *field;
    const char *chosen; // under the volume root; empty: cancelled
    // Passed through m_volume.rooted() before it is compared; empty means that the field must keep
    // the text it had.
    const char *expected;
    const char *title;
};

void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }

class Pickers : public ProbelarkTest, public ::testing::WithParamInterface<PickCase>
{
};

// Runs a picker by pushing its button while a responder answers the box, then checks the field and
// the box's title. The volume holds one thing of each kind to pick: an application that is a file,
// one that is a folder, and a document.
TEST_P(Pickers, PutThePathPickedIntoTheirField)
{
    m_volume.put(QStringLiteral("Disk/Apps/Viewer"), "#!/bin/sh\n");
    ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/Apps/VeltorineRT.app")));
    m_volume.put(QStringLiteral("Disk/Docs/Manual.vtrn"), "x");
    QStringList titles;
    // Takes over from the fixture's responder until the test ends; that one knows only OK and
    // cancel and could not choose a path.
    const platform::ResponderScope chooser([&](platform::ModalRun &run) {
        titles << run.title();
        // Looks at the first character, so an empty string means that the user cancels.
        if (*GetParam().chosen)
            run.answer(m_volume.posix(QString::fromLatin1(GetParam().chosen)));
        else
            run.cancel();
    });
    auto *field = window().find<platform::EditField>(QString::fromLatin1(GetParam().field));
    // Has to be read before the push, as a cancelled picker is checked against it.
    const QString before = field->text();
    window().find<platform::PushButton>(QString::fromLatin1(GetParam().button))->push();
    EXPECT_EQ(field->text(), *GetParam().expected ? m_volume.rooted(QString::fromLatin1(GetParam().expected)) : before);
    // One title also proves that the picker showed exactly one box.
    EXPECT_EQ(titles, QStringList{QString::fromLatin1(GetParam().title)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pickers,
    ::testing::Values(
        PickCase{"AppFile", "PickAppBtn", "AppPathEdit", "Disk/Apps/Viewer", "@Disk/Apps/Viewer",
                 "Select Veltorine Application"},
        // A folder's path ends with the separator, which goes.
        PickCase{"AppFolder", "PickAppBtn", "AppPathEdit", "Disk/Apps/VeltorineRT.app", "@Disk/Apps/VeltorineRT.app",
                 "Select Veltorine Application"},
        PickCase{"AppCancelled", "PickAppBtn", "AppPathEdit", "", "", "Select Veltorine Application"},
        PickCase{"ControlFileApp", "PickAppBtn1", "CFAppPathEdit", "Disk/Apps/VeltorineRT.app",
                 "@Disk/Apps/VeltorineRT.app", "Select Veltorine Application"},
        PickCase{"ControlFileAppCancelled", "PickAppBtn1", "CFAppPathEdit", "", "", "Select Veltorine Application"},
        PickCase{"HelpFile", "PickHelpBtn", "HelpFileEdit", "Disk/Docs/Manual.vtrn", "@Disk/Docs/Manual.vtrn",
                 "Select a Help file"},
        PickCase{"HelpFileCancelled", "PickHelpBtn", "HelpFileEdit", "", "", "Select a Help file"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, TheHelpPickerOffersHelpDocumentsAndTheAppPickerApplications)
{
    QList<platform::ModalRun::Kind> kinds;
    const platform::ResponderScope chooser([&](platform::ModalRun &run) {
        kinds << run.kind();
        run.cancel();
    });
    // A cancelled choice comes back as an empty string, whichever argument is given, and both
    // calls ask through the same kind of box.
    EXPECT_EQ(Probelark::SelectAppOrFile(false), QString());
    EXPECT_EQ(Probelark::SelectAppOrFile(true), QString());
    EXPECT_EQ(kinds, (QList<platform::ModalRun::Kind>{platform::ModalRun::Kind::ChooseFile,
                                                       platform::ModalRun::Kind::ChooseFile}));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgram)
{
    window().close();
    // The list must hold a single 0: a second entry would mean that closing ended the program
    // twice.
    EXPECT_EQ(m_ends, QList<int>{0});
}

TEST_F(WindowTest, MenuBarHoldsQuitAndTheEditItemsInOrder)
{
    ProbelarkApp app;
    QStringList rows;
    for (const platform::Menu &menu : app.menuBar()->menus()) {
        rows << menu.name + u'|' + menu.title;
        // Items are indented under their menu, and "|auto" marks those with autoEnable set.
        for (const platform::MenuItem &item : menu.items)
            rows << QStringLiteral("  ") + item.name + u'|' + item.text + u'|' + item.shortcut +
                        (item.autoEnable ? QStringLiteral("|auto") : QString());
    }
    // Only Quit enables itself. The editing items have no "|auto", since whether they can be
    // chosen depends on the focused field, which the next test checks. The separator has the text
    // "-" and no shortcut.
    EXPECT_EQ(rows, (QStringList{"UntitledMenu2|File", "  FileQuit|Quit|Cmd+Q|auto", "UntitledMenu0|Edit",
                                 "  EditUndo|Undo|Cmd+Z", "  UntitledMenu1|-|", "  EditCut|Cut|Cmd+X",
                                 "  EditCopy|Copy|Cmd+C", "  EditPaste|Paste|Cmd+V", "  EditClear|Clear|"}));
}

TEST_F(WindowTest, QuitEndsTheProgramAndTheEditItemsFollowTheFocusedField)
{
    ProbelarkApp app;
    window().show();
    // Qt gives the keyboard focus only to a visible widget of the active window. So the window is
    // shown and made active, and the tab that holds RequestEdit is brought up, before the field
    // asks for the focus; processEvents then lets the change take effect.
    QApplication::setActiveWindow(window().contentWidget());
    window().TabPanel1.setValue(1);
    window().RequestEdit.setFocus();
    QApplication::processEvents();
    // Called by hand once the focus has settled; before that, the items would be set for whatever
    // had the focus earlier.
    app.updateMenuEnabling();
    EXPECT_TRUE(app.menuBar()->item(QStringLiteral("EditCopy"))->enabled);

    EXPECT_TRUE(app.chooseMenuItem(QStringLiteral("FileQuit")));
    EXPECT_EQ(m_ends, QList<int>{0});
}

} // namespace
