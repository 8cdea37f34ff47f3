/*
 * Checks the action editor window on its own, without the list window that normally opens it. One
 * table of rows sets a kind on a tab and compares the labels, fields and pick buttons that appear.
 * A second table clicks the pick buttons and answers the modal run they open through the step
 * queue of the fixture. A step has to be queued before the click, because the run starts and ends
 * inside it. The remaining tests cover the window's fixed properties, a pick button that changes
 * its job with the kind, and a topic picker with nothing to offer.
 */
#include "action_authoring_fixture.h"

#include "actions/action_dlg.h"
#include "actions/action_topic_dlg.h"
#include "tests/support/control_input.h"
#include "tests/support/mouse_input.h"

#include <ostream>

namespace {

using Variant = ActionDlg::Variant;

// What a tab shows for a kind: the captions of labels 1 to 4 (null: label and field hidden),
// the caption of the field-1 pick button (null: hidden) and whether "Pick Doc" shows.
struct LayoutCase
{
    // Becomes part of the test name through the generator at the end of the table, so it has to be
    // unique and made of letters and digits.
    const char *name;
    Variant variant;
    std::int32_t kind;
    // A row may give fewer than four captions; the rest are null. The Message rows give two, so
    // labels and fields 3 and 4 must be hidden.
    const char *labels[4];
    const char *pick;
    bool pickDoc;
};

// Lets GoogleTest print the row's name in a failure instead of the raw bytes of the struct.
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class EditorLayout : public ActionAuthoring, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    // Built after the base class, so doc exists, but before SetUp, so the topics and the file name
    // are filled in with the editor already there.
    ActionDlg editor{*doc};
};

TEST_P(EditorLayout, ShowsTheFieldsOfTheKind)
{
    // The window is not shown in this test. The visibility checks below therefore concern the
    // state of each control, not what is on screen.
    const LayoutCase &c = GetParam();
    const bool mac = c.variant == Variant::MacOSX;
    // Start from Topic, whose pick button differs, so every row shows a change.
    editor.setKind(c.variant, ActionKind::Topic);
    // Both tabs get the text, so the later check on field 1 holds for whichever variant the row
    // names.
    for (auto *field : {&editor.MacOSXEdit1, &editor.WindowsEdit1})
        field->setText("typed");
    editor.setKind(c.variant, c.kind);

    // Index k stands for label and field k + 1 of the tab under test, which lets one loop check
    // either tab.
    platform::StaticText *labels[] = {mac ? &editor.MacOSXLabel1 : &editor.WindowsLabel1,
                                      mac ? &editor.MacOSXLabel2 : &editor.WindowsLabel2,
                                      mac ? &editor.MacOSXLabel3 : &editor.WindowsLabel3,
                                      mac ? &editor.MacOSXLabel4 : &editor.WindowsLabel4};
    platform::EditField *fields[] = {mac ? &editor.MacOSXEdit1 : &editor.WindowsEdit1,
                                     mac ? &editor.MacOSXEdit2 : &editor.WindowsEdit2,
                                     mac ? &editor.MacOSXEdit3 : &editor.WindowsEdit3,
                                     mac ? &editor.MacOSXEdit4 : &editor.WindowsEdit4};
    // A label and its field appear and vanish together, so the caption alone decides what is
    // expected of both.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(labels[k]->isVisible(), c.labels[k] != nullptr) << "label " << k + 1;
        EXPECT_EQ(fields[k]->isVisible(), c.labels[k] != nullptr) << "field " << k + 1;
        if (c.labels[k]) {
            EXPECT_EQ(labels[k]->text(), QString::fromLatin1(c.labels[k])) << "label " << k + 1;
        }
    }
    EXPECT_EQ(fields[0]->text(), "typed"); // a kind change keeps what was typed
    platform::PushButton &pick = mac ? editor.PickOSXAppBtn : editor.PickWindowsAppBtn;
    EXPECT_EQ(pick.isVisible(), c.pick != nullptr);
    if (c.pick) {
        EXPECT_EQ(pick.caption(), QString::fromLatin1(c.pick));
    }
    // The document button exists on the Mac tab alone; pickDoc is not looked at in the Windows
    // rows.
    if (mac) {
        EXPECT_EQ(editor.PickOSXDocBtn.isVisible(), c.pickDoc);
    }
    // A kind counts as selected when the tab has a radio button for it. None has a button but no
    // captions, hence its own term in the expectation. ComMethod on the Mac tab has neither, so
    // false is expected there. The value written to kind is not compared.
    std::int32_t kind = -1;
    EXPECT_EQ(editor.selectedKind(c.variant, kind), c.labels[0] != nullptr || c.kind == ActionKind::None);
}

constexpr Variant Mac = Variant::MacOSX, Win = Variant::Windows;
// Shared by the Message rows of both tabs, which must show the same caption for the size field.
const char *const kSize = "Width,Height in Pixels (leave blank for default):";

// Empty braces for the captions make all four null, which stands for a tab showing no label or
// field. The rows ending in HasNoButton use kinds that belong to the other platform: they must
// hide the fields and leave no button selected.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorLayout,
    ::testing::Values(
        LayoutCase{"MacNone", Mac, ActionKind::None, {}, nullptr, false},
        LayoutCase{"MacExecutable", Mac, ActionKind::Executable, {"Executable Path", "Parameter:"}, "Pick App", true},
        LayoutCase{"MacMessage", Mac, ActionKind::Message, {"Text of Popup Message:", kSize}, nullptr, false},
        LayoutCase{"MacAppleEvent", Mac, ActionKind::AppleEvent,
                   {"Event Class:", "Event ID:", "Creator Code of Target Application:", "String Parameter:"}, nullptr, false},
        LayoutCase{"MacAppleScript", Mac, ActionKind::AppleScript, {"Compiled AppleScript Path:"}, "Pick App", false},
        LayoutCase{"MacMovie", Mac, ActionKind::QuickTime, {"Movie Path:"}, nullptr, false},
        LayoutCase{"MacTopic", Mac, ActionKind::Topic, {"Topic:"}, "Pick Topic", false},
        LayoutCase{"MacClipboard", Mac, ActionKind::Clipboard, {"Clipboard:"}, nullptr, false},
        LayoutCase{"MacURL", Mac, ActionKind::URL, {"URL:"}, nullptr, false},
        LayoutCase{"MacComMethodHasNoButton", Mac, ActionKind::ComMethod, {}, nullptr, false},
        LayoutCase{"WinNone", Win, ActionKind::None, {}, nullptr, false},
        LayoutCase{"WinExecutable", Win, ActionKind::Executable, {"Executable Path:", "Parameter:"}, nullptr, false},
        LayoutCase{"WinMessage", Win, ActionKind::Message, {"Text of Popup Message:", kSize}, nullptr, false},
        LayoutCase{"WinComMethod", Win, ActionKind::ComMethod, {"DLL File Path:", "COM Method Name:", "Parameter Value:"},
                   nullptr, false},
        LayoutCase{"WinMovie", Win, ActionKind::QuickTime, {"Movie Path:"}, nullptr, false},
        LayoutCase{"WinTopic", Win, ActionKind::Topic, {"Topic:"}, "Pick Topic", false},
        LayoutCase{"WinClipboard", Win, ActionKind::Clipboard, {"Clipboard:"}, nullptr, false},
        LayoutCase{"WinURL", Win, ActionKind::URL, {"URL:"}, nullptr, false},
        LayoutCase{"WinAppleEventHasNoButton", Win, ActionKind::AppleEvent, {}, nullptr, false},
        LayoutCase{"WinAppleScriptHasNoButton", Win, ActionKind::AppleScript, {}, nullptr, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActionAuthoring, EditorWindowAndItsTabs)
{
    // A local editor is enough here, since this test takes no row and the plain fixture has no
    // editor of its own.
    ActionDlg editor(*doc);
    EXPECT_EQ(editor.title(), "Action");
    EXPECT_EQ(editor.width(), 641);
    EXPECT_EQ(editor.height(), 396);
    EXPECT_EQ(editor.frame(), platform::Window::Frame::MovableModal);
    EXPECT_EQ(editor.TabPanel1.captions(), (QStringList{"General", "Mac OS X", "Windows"}));
    EXPECT_EQ(editor.defaultButton(), &editor.OKBtn);
    EXPECT_EQ(editor.cancelButton(), &editor.CancelBtn);
    // The buttons of one tab exclude each other only.
    editor.MacOSXURLRadio.setValue(true);
    editor.WindowsTopicRadio.setValue(true);
    EXPECT_TRUE(editor.MacOSXURLRadio.value());
    editor.MacOSXMessageRadio.setValue(true);
    EXPECT_FALSE(editor.MacOSXURLRadio.value());
    EXPECT_TRUE(editor.WindowsTopicRadio.value());
}

// A click on the tab of a page of the editor shown, which shows the page.
void showPage(ActionDlg &editor, int page)
{
    // The click goes to the widget found under the centre of the tab, with the point converted to
    // that widget's coordinates. The window is shown first so that there is something to hit. A
    // failed ASSERT in this helper leaves the helper only; the calling test goes on.
    editor.show();
    const QPoint centre = editor.TabPanel1.tabRect(page).center();
    QWidget *under = editor.contentWidget()->childAt(centre);
    ASSERT_NE(under, nullptr);
    clickAt(under, under->mapFrom(editor.contentWidget(), centre));
    ASSERT_EQ(editor.TabPanel1.value(), page);
}

// Positions of the tabs counted from 0, in the order General, Mac OS X, Windows. They must change
// if the tabs are reordered.
constexpr int kMacOSXPage = 1;
constexpr int kWindowsPage = 2;

// The pickers, answered through the responder: a chosen path or topic replaces field 1 (or
// field 2 for the document), a cancelled pick leaves it.
struct PickCase
{
    const char *name;
    Variant variant;
    std::int32_t kind;
    // True picks the document button and field 2 of the Mac tab, whatever the variant says.
    bool docButton;
    const char *answer; // POSIX path below the volume, topic title, or null to cancel
    // The field holds a colon path while the answer is a POSIX one: Disk/App/notes.txt becomes
    // Disk:App:notes.txt. A cancelled pick expects the text set beforehand.
    QString expected;
};

void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }

class EditorPickers : public ActionAuthoring, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(EditorPickers, FillTheirFieldOrLeaveIt)
{
    const PickCase &c = GetParam();
    // Putting a file inside the bundle creates Writer.app as a folder, which is the form the
    // application picker is answered with.
    m_volume.put("Disk/App/Writer.app/Contents/Info.plist", "x");
    m_volume.put("Disk/App/notes.txt", "notes");
    ActionDlg editor(*doc);
    editor.setKind(c.variant, c.kind);
    platform::EditField &field = c.docButton ? editor.MacOSXEdit2
                                             : (c.variant == Variant::MacOSX ? editor.MacOSXEdit1 : editor.WindowsEdit1);
    // A recognisable old value tells a field that was left alone from one that was emptied.
    field.setText("before");
    // The page with the button has to be in front before the button is clicked.
    showPage(editor, c.variant == Variant::MacOSX ? kMacOSXPage : kWindowsPage);
    // The row's kind decides which run must come. For Topic it is the topic dialog, and windowOf
    // throws on any other window, which the responder turns into a failure. The other kinds get a
    // path or a cancel.
    queue({[&c, this](platform::ModalRun &run) {
        if (c.kind == ActionKind::Topic && !c.docButton) {
            auto &picker = windowOf<TActionTopicDlg>(run);
            if (!c.answer) {
                run.press(QStringLiteral("CancelBtn"));
                return;
            }
            // For a topic the answer text serves just as a sign not to cancel. The last entry is
            // chosen instead: with Alpha, Beta and Gamma that is index 2, so Gamma.
            picker.TopicTitlePopup.setListIndex(picker.TopicTitlePopup.listCount() - 1);
            run.press(QStringLiteral("OKBtn"));
            return;
        }
        if (c.answer)
            run.answer(m_volume.posix(QString::fromLatin1(c.answer)));
        else
            run.cancel();
    }});
    if (c.docButton)
        EXPECT_TRUE(ControlInput::click(editor, QStringLiteral("PickOSXDocBtn")));
    else if (c.variant == Variant::MacOSX)
        EXPECT_TRUE(ControlInput::click(editor, QStringLiteral("PickOSXAppBtn")));
    else
        EXPECT_TRUE(ControlInput::click(editor, QStringLiteral("PickWindowsAppBtn")));
    EXPECT_EQ(field.text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, EditorPickers,
    ::testing::Values(
        PickCase{"Application", Mac, ActionKind::Executable, false, "Disk/App/Writer.app", "Disk:App:Writer.app"},
        PickCase{"ApplicationCancelled", Mac, ActionKind::AppleScript, false, nullptr, "before"},
        PickCase{"Document", Mac, ActionKind::Executable, true, "Disk/App/notes.txt", "Disk:App:notes.txt"},
        PickCase{"DocumentCancelled", Mac, ActionKind::Executable, true, nullptr, "before"},
        PickCase{"MacTopic", Mac, ActionKind::Topic, false, "Gamma", "Gamma"},
        PickCase{"MacTopicCancelled", Mac, ActionKind::Topic, false, nullptr, "before"},
        PickCase{"WindowsTopic", Win, ActionKind::Topic, false, "Gamma", "Gamma"},
        PickCase{"WindowsTopicCancelled", Win, ActionKind::Topic, false, nullptr, "before"}),
    [](const auto &info) { return std::string(info.param.name); });

// Topic, then Executable: the button picks an application again.
TEST_F(ActionAuthoring, TheAppButtonFollowsTheKindNotAnEarlierTopic)
{
    // The bundle must exist, since its path is the answer given below.
    m_volume.put("Disk/App/Writer.app/Contents/Info.plist", "x");
    ActionDlg editor(*doc);
    // Setting the radio button, rather than calling setKind, tests that the button itself brings
    // about the change of caption.
    editor.MacOSXTopicRadio.setValue(true);
    EXPECT_EQ(editor.PickOSXAppBtn.caption(), "Pick Topic");
    editor.MacOSXExecutableRadio.setValue(true);
    EXPECT_EQ(editor.PickOSXAppBtn.caption(), "Pick App");
    showPage(editor, kMacOSXPage);
    // The topic dialog would arrive as a Window run, so another run kind shows that the button has
    // dropped its earlier job.
    queue({[this](platform::ModalRun &run) {
        EXPECT_NE(run.kind(), platform::ModalRun::Kind::Window);
        run.answer(m_volume.posix("Disk/App/Writer.app"));
    }});
    EXPECT_TRUE(ControlInput::click(editor, QStringLiteral("PickOSXAppBtn")));
    EXPECT_EQ(editor.MacOSXEdit1.text(), "Disk:App:Writer.app");
}

// An open document without topics: OK in the picker yields nothing, and the field stays.
TEST_F(ActionAuthoring, AnEmptyTopicPickLeavesTheField)
{
    // The titles set in SetUp stay in the document; the count alone makes it one without topics.
    doc->fTopicCount = 0;
    ActionDlg editor(*doc);
    editor.setKind(Variant::Windows, ActionKind::Topic);
    editor.WindowsEdit1.setText("before");
    showPage(editor, kWindowsPage);
    // OK is pressed rather than Cancel, so the field must survive an accepted but empty choice.
    queue({press("OKBtn")});
    EXPECT_TRUE(ControlInput::click(editor, QStringLiteral("PickWindowsAppBtn")));
    EXPECT_EQ(editor.WindowsEdit1.text(), "before");
}

} // namespace
