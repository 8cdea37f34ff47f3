/*
 * Sends mouse and key events to the window's widgets and checks which command each one reaches.
 * Most commands are replaced by a recorder that adds their name to one list, calls, shared by the
 * form's command rows and its Edit page host; a few run for real, and their effect on pages, files
 * or dialogs is checked instead. A test starts with openRecording(), turns to the page that holds
 * the control, sends its input and compares the whole list, so an extra or repeated command fails
 * as a missing one does.
 */
#include "form_fixture.h"
#include "app/command_table.h"
#include "tests/app/form_control.h"

#include "tests/support/mouse_input.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <ostream>

namespace {

// The Edit page's keys reach the page's host: its New and Delete are recorded instead of run.
class RecordingEditHost : public FormEditPageHost
{
public:
    using FormEditPageHost::FormEditPageHost;
    // The names equal those the rows of NewBtn and DeleteBtn record, so a command reads the same
    // in calls whether a key or a button reached it.
    void NewBtnClick() override { calls << QStringLiteral("NewBtnClick"); }
    void DeleteBtnClick() override { calls << QStringLiteral("DeleteBtnClick"); }
    QStringList calls;
};

// The window with every command a tool, button or key reaches (besides turning pages, and
// opening and saving files, which show their own dialogs) recorded instead of run.
class RecordingForm : public VeltorineForm
{
public:
    // The base constructor is given the factory that makes the recording host; the rows are bound
    // in the body, once the base and its controls exist.
    RecordingForm()
        : VeltorineForm([](VeltorineForm &form) -> std::unique_ptr<FormEditPageHost> {
              return std::make_unique<RecordingEditHost>(form);
          })
    {
        bindCommandRows(*this, [this](const CommandRow &row) {
            const QString command = QString::fromLatin1(row.commandName);
            // A click on NewBtn adds "NewBtnClick" to calls and does nothing more, while a click
            // on ReopenBtn really reads the file again and leaves calls as it was.
            if (m_run.contains(command))
                row.command(*this);
            else
                calls << command;
        });
    }

    // Refers to the host's own list, so both recorders write to one place in the order of the
    // input. The cast holds because the factory above makes this host, and members are set up
    // after the base that owns it.
    QStringList &calls = static_cast<RecordingEditHost &>(editPageHost()).calls;

private:
    // Compared with the rows' commandName, so the spelling must match exactly. A command taken out
    // of this list would be recorded, and the tests that look for its effect would fail.
    const QStringList m_run{"SetPageControl", "OpenFileBtnClick", "NewFileBtnClick",
                            "ReopenBtnClick", "writeOpenDocument", "SaveAsFile"};
};

constexpr int kToolSize = 23; // the palettes' tool slot

// sendEvent delivers at once, so whatever the key causes is done when this returns. The text is
// what the key types; the command keys are sent without any.
void sendKey(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}


void clickControl(platform::Control &control) { clickAt(control.widget(), QPoint(control.width() / 2, control.height() / 2)); }

// A click on a tool of a packed row palette whose tools all show.
void clickTool(TButtonPalette &palette, int tool)
{
    // A tool may be disabled in the window's present state; enabling it lets the test ask just
    // where its click leads.
    palette.SetEnable(tool, true);
    // Tools count from 1, each in a slot 23 wide: tool 3 is clicked at x = 2 * 23 + 11 = 57, y =
    // 11, the middle of its slot.
    clickAt(palette.widget(), QPoint((tool - 1) * kToolSize + kToolSize / 2, kToolSize / 2));
}

class CommandsTest : public FormFixture
{
protected:
    // The sample is copied before FormCreate runs. The fixture's m_form owns the form, so the
    // reference is good until m_form is reset or replaced.
    RecordingForm &openRecording()
    {
        copySample(QStringLiteral("Veltorine.vtrn"));
        m_form = std::make_unique<RecordingForm>();
        m_form->FormCreate();
        return static_cast<RecordingForm &>(*m_form);
    }
};

struct ToolCase
{
    const char *palette;
    int tool;
    const char *command;
};

void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.palette << c.tool; }

class PaletteTools : public CommandsTest, public ::testing::WithParamInterface<ToolCase>
{
};

// Tool 5 of SpeedBtnPalette is left out because its command runs for real and is not recorded;
// OpenToolAsksForAHelpFile covers it.
const ToolCase kTools[] = {
    {"SpeedBtnPalette", 1, "BackBtnClick"},     {"SpeedBtnPalette", 2, "ForwardBtnClick"},
    {"SpeedBtnPalette", 3, "FindTopicBtnClick"}, {"SpeedBtnPalette", 4, "FontBtnClick"},
    {"SpeedBtnPalette", 6, "PrintBtnClick"},    {"SpeedBtnPalette", 7, "DoAboutDlg"},
    {"EditPalette", 1, "LeftBtnClick"},         {"EditPalette", 2, "RightBtnClick"},
    {"EditPalette", 3, "DownBtnClick"},         {"EditPalette", 4, "UpBtnClick"},
    {"EditPalette", 5, "FindBtnClick"},
};

// On the Edit page every tool of both palettes shows, so each sits in its own slot.
TEST_P(PaletteTools, ClickReachesTheToolsCommand)
{
    RecordingForm &form = openRecording();
    form.SetPageControl(2);
    clickTool(*form.find<TButtonPalette>(QString::fromLatin1(GetParam().palette)), GetParam().tool);
    EXPECT_EQ(form.calls, QStringList{QString::fromLatin1(GetParam().command)});
}

INSTANTIATE_TEST_SUITE_P(EachTool, PaletteTools, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<ToolCase> &info) {
                             return std::string(info.param.palette) + std::to_string(info.param.tool);
                         });

TEST_F(CommandsTest, OpenToolAsksForAHelpFile)
{
    RecordingForm &form = openRecording();
    clickTool(form.SpeedBtnPalette, 5);
    // One title means one dialog was shown. Opening is among the commands that run, so nothing is
    // recorded.
    EXPECT_EQ(titles.size(), 1);
    EXPECT_TRUE(form.calls.isEmpty());
}

struct ButtonCase
{
    const char *button;
    const char *command;
};

void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.button; }

class PageButtons : public CommandsTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// The buttons that turn pages and those that save, reopen or make files are not here: their
// commands run for real and have tests of their own below.
const ButtonCase kButtons[] = {
    {"NewBtn", "NewBtnClick"},
    {"DeleteBtn", "DeleteBtnClick"},
    {"MoveBtn", "MoveBtnClick"},
    {"GroupBtn", "GroupBtnClick"},
    {"ListBtn", "ListBtnClick"},
    {"ImagesBtn", "ImagesBtnClick"},
    {"ConditionalBtn", "DefineConditionals"},
    {"DefaultsBtn", "DoDefaults"},
    {"BookBtn", "DoBook"},
    {"DefaultIDBtn", "DefaultIDBtnClick"},
    {"ImportBtn", "ImportBtnClick"},
    {"ActionsBtn", "DoActionListDlg"},
    {"TableBtn", "DoTableListDlg"},
    {"VerifyBtn", "VerifyBtnClick"},
    {"GuidesBtn", "GuidesBtn_Action"},
};

TEST_P(PageButtons, ClickReachesTheButtonsCommand)
{
    RecordingForm &form = openRecording();
    platform::PushButton *button = form.find<platform::PushButton>(QString::fromLatin1(GetParam().button));
    ASSERT_NE(button, nullptr);
    // The button must be on the page that shows before it can take a click, so the form turns to
    // whichever page holds it.
    form.SetPageControl(form.PageControl.pageOf(*button));
    clickControl(*button);
    EXPECT_EQ(form.calls, QStringList{QString::fromLatin1(GetParam().command)});
}

INSTANTIATE_TEST_SUITE_P(EachButton, PageButtons, ::testing::ValuesIn(kButtons),
                         [](const ::testing::TestParamInfo<ButtonCase> &info) { return std::string(info.param.button); });

TEST_F(CommandsTest, PageButtonsTurnToTheirPagesAlsoWhenShown)
{
    RecordingForm &form = openRecording();
    // In page order, so that buttons[page] turns to that page: 0 Contents, 1 Index, 2 Edit, 3
    // General.
    platform::BevelButton *buttons[] = {&form.ContentsBtn, &form.IndexBtn, &form.EditBtn, &form.GeneralBtn};
    // Pages 1 and 0 are each clicked twice running: the second click must leave the button down,
    // where a plain toggle would let it up.
    for (int page : {3, 1, 1, 2, 0, 0}) {
        clickControl(*buttons[page]);
        EXPECT_EQ(form.PageControl.value(), page);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(buttons[b]->value(), b == page) << "after a click on page " << page;
    }
}

TEST_F(CommandsTest, SaveWritesTheDocumentToItsFile)
{
    RecordingForm &form = openRecording();
    form.SetPageControl(3);
    // The copied sample is already there, so it is removed first; the file's return then proves
    // that the click wrote it.
    ASSERT_TRUE(QFile::remove(posix(QStringLiteral("Veltorine.vtrn"))));
    clickControl(formControl<platform::PushButton>(form, "SaveFileBtn"));
    EXPECT_TRUE(QFile::exists(posix(QStringLiteral("Veltorine.vtrn"))));
}

TEST_F(CommandsTest, ReopenReadsTheFileAgainAndEndsOnTheGeneralPage)
{
    RecordingForm &form = openRecording();
    const QString title = doc().fTopicTitle[1];
    form.SetPageControl(3);
    // Changed in memory alone, so the old title can come back only from the file.
    doc().fTopicTitle[1] = QStringLiteral("Changed and never saved");
    clickControl(formControl<platform::PushButton>(form, "ReopenBtn"));
    EXPECT_EQ(doc().fTopicTitle[1], title);
    EXPECT_EQ(form.PageControl.value(), 3);
}

TEST_F(CommandsTest, NewAndSaveAsAskForAFile)
{
    RecordingForm &form = openRecording();
    form.SetPageControl(3);
    clickControl(formControl<platform::PushButton>(form, "NewFileBtn"));
    clickControl(formControl<platform::PushButton>(form, "SaveAsBtn"));
    // One dialog for each button. Both commands run for real, which is why calls stays empty.
    EXPECT_EQ(titles.size(), 2);
    EXPECT_TRUE(form.calls.isEmpty());
}

// Where a key is typed: the window itself, an Edit page field, or the Edit outline holding the focus.
enum class Target { Window, NameEdit, BodyMemo, KeywordMemo, ConditionEdit, IDEdit, Outline };
// Indexed by the value of Target, so the two must keep the same order: BodyMemo is 2 in both.
const char *const kTargetNames[] = {"Window", "NameEdit", "BodyMemo", "KeywordMemo", "ConditionEdit", "IDEdit", "TopicView"};

struct KeyCase
{
    const char *name;
    int page;
    Target target;
    int key;
    const char *command; // empty: none
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

// Qt tells the keypad's Enter from the main Return key: Enter means New wherever the focus is on
// the Edit page, while Return is left to the field. Forward Delete is a command just when the
// outline holds the focus, since in a field it edits text.
const KeyCase kKeys[] = {
    {"EnterInBodyIsNew", 2, Target::BodyMemo, Qt::Key_Enter, "NewBtnClick"},
    {"EnterInTitleIsNew", 2, Target::NameEdit, Qt::Key_Enter, "NewBtnClick"},
    {"EnterInKeywordsIsNew", 2, Target::KeywordMemo, Qt::Key_Enter, "NewBtnClick"},
    {"EnterInConditionIsNew", 2, Target::ConditionEdit, Qt::Key_Enter, "NewBtnClick"},
    {"EnterInIDIsNew", 2, Target::IDEdit, Qt::Key_Enter, "NewBtnClick"},
    {"EnterOnTheWindowIsNew", 2, Target::Window, Qt::Key_Enter, "NewBtnClick"},
    {"EnterOnTheOutlineIsNew", 2, Target::Outline, Qt::Key_Enter, "NewBtnClick"},
    {"ForwardDeleteInBodyIsNoCommand", 2, Target::BodyMemo, Qt::Key_Delete, ""},
    {"ForwardDeleteInTitleIsNoCommand", 2, Target::NameEdit, Qt::Key_Delete, ""},
    {"ForwardDeleteOnTheOutlineIsDelete", 2, Target::Outline, Qt::Key_Delete, "DeleteBtnClick"},
    {"ForwardDeleteOnTheWindowIsNoCommand", 2, Target::Window, Qt::Key_Delete, ""},
    {"ReturnInBodyIsNoCommand", 2, Target::BodyMemo, Qt::Key_Return, ""},
    {"BackspaceInBodyIsNoCommand", 2, Target::BodyMemo, Qt::Key_Backspace, ""},
    {"EnterOnContentsIsNoCommand", 0, Target::Window, Qt::Key_Enter, ""},
    {"ForwardDeleteOnIndexIsNoCommand", 1, Target::Window, Qt::Key_Delete, ""},
    {"EnterOnGeneralIsNoCommand", 3, Target::Window, Qt::Key_Enter, ""},
    {"ForwardDeleteOnGeneralIsNoCommand", 3, Target::Window, Qt::Key_Delete, ""},
};

class ShortcutKeyCases : public CommandsTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(ShortcutKeyCases, ReachTheirCommandsOnlyOnTheEditPage)
{
    const KeyCase &c = GetParam();
    RecordingForm &form = openRecording();
    form.SetPageControl(c.page);
    form.edit().SetEditState(true); // as while a topic is selected
    // The window and the outline are not edit fields, so they give null here and the steps on a
    // field's text are skipped for them.
    platform::EditField *field = c.target == Target::Window || c.target == Target::Outline
                                     ? nullptr
                                     : form.find<platform::EditField>(kTargetNames[int(c.target)]);
    const QString before = QStringLiteral("kept text");
    if (field)
        field->setText(before);
    QWidget *target = field ? field->widget() : form.contentWidget();
    if (c.target == Target::Outline) {
        // Focus is what sets this case apart from the same key on the window, where Delete is no
        // command.
        formControl<platform::Canvas>(form, "TopicView").setFocus();
        target = formControl<platform::Canvas>(form, "TopicView").widget();
    }

    sendKey(target, c.key);

    const QString command = QString::fromLatin1(c.command);
    EXPECT_EQ(form.calls, command.isEmpty() ? QStringList() : QStringList{command});
    // A command key is consumed: the field never sees it.
    if (field && !command.isEmpty()) {
        // Checked just for command keys, because Return, Backspace or Delete left to the field may
        // rightly change its text.
        EXPECT_EQ(field->text(), before);
    }
    EXPECT_TRUE(titles.isEmpty()) << "no box";
}

INSTANTIATE_TEST_SUITE_P(EachKey, ShortcutKeyCases, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(CommandsTest, TypingWhileNoTopicIsSelectedEmptiesTheFieldAndSaysWhy)
{
    RecordingForm &form = openRecording();
    form.SetPageControl(2);
    form.edit().SetEditState(false); // no topic selected
    formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("left over"));
    // The box comes up while the key is being handled, so its answer must be queued before
    // sendKey.
    answers << QStringLiteral("OK");
    sendKey(formControl<platform::EditField>(form, "BodyMemo").widget(), Qt::Key_A, QStringLiteral("a"));
    // Neither the old text nor the typed "a" is left.
    EXPECT_EQ(formControl<platform::EditField>(form, "BodyMemo").text(), "");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], "NO TOPIC SELECTED.  First click to select the topic you want to edit or click New to "
                        "create a new topic. ");
    EXPECT_TRUE(form.calls.isEmpty());
}

TEST_F(CommandsTest, ArrowKeysOnContentsMoveThroughTheTree)
{
    RecordingForm &form = openRecording();
    form.SetPageControl(0);
    TTreeView &tree = *form.contents().fContentsTreeView;
    // Down needs a second row to move to.
    ASSERT_GE(tree.fCount, 2);
    // fList gives the topic shown in a row, with rows counted from 1, so this selects the first
    // row. Down then goes from 1 to 2 and Up back to 1.
    tree.SelectByTitle(doc().fTopicTitle[tree.fList[1]]);
    // Sent to the window's content and not to the tree, so the window itself has to pass the
    // arrows on.
    sendKey(form.contentWidget(), Qt::Key_Down);
    EXPECT_EQ(tree.fSelected, 2);
    sendKey(form.contentWidget(), Qt::Key_Up);
    EXPECT_EQ(tree.fSelected, 1);
    EXPECT_TRUE(form.calls.isEmpty());
}

} // namespace
