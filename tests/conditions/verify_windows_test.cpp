/*
 * Drives the verify command from its options dialog to the report window, with a recording host in
 * place of the application. The click helper presses a button in the modal dialog after an
 * optional change to its check boxes, and remembers which options the dialog opened with. The
 * tests then look at the stored preferences, the host's list of requests, the report window and
 * the document. They cover cancelling, reuse of the window, a command that arrives during a run,
 * and reloading of the edited topic.
 */
#include "conditions/verify_command.h"
#include "platform/modal.h"
#include "verifier_fixture.h"
#include "tests/doubles/recording_verify_host.h"

namespace {

class VerifyWindowsTest : public VerifierTest
{
public:
    void SetUp() override
    {
        // The base SetUp has to come first, because it makes the document that the recorder takes.
        VerifierTest::SetUp();
        recorder = std::make_unique<RecordingVerifyHost>(*doc);
        command = std::make_unique<VerifyCommand>(*recorder);
    }

    // Runs the command; the options dialog is answered by pressing `button` after `change`.
    void click(const QString &button, const std::function<void(VerifyOptionsDlg &)> &change = nullptr)
    {
        // The responder answers modal windows while this scope lives, so the command must be
        // clicked before the scope ends.
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            // Casting to a reference throws if another kind of window opens, so a wrong dialog
            // ends the test rather than being read as this one.
            auto &dlg = dynamic_cast<VerifyOptionsDlg &>(run.window());
            // Copied before the change is made, so it shows what the dialog opened with and not
            // what the test then set.
            shownOptions = dlg.options();
            if (change)
                change(dlg);
            ASSERT_TRUE(run.press(button));
        });
        command->VerifyBtnClick();
    }

    // Declared before the command, which refers to it, so the command is destroyed first.
    std::unique_ptr<RecordingVerifyHost> recorder;
    std::unique_ptr<VerifyCommand> command;
    VerifyOptions shownOptions;
};

// Dereferences the result of the search, so the name must be that of a check box in the dialog.
platform::CheckBox &box(VerifyOptionsDlg &dlg, const char *name)
{
    return *dlg.find<platform::CheckBox>(QString::fromLatin1(name));
}

TEST_F(VerifyWindowsTest, OptionsComeFromThePreferencesAndOKStoresThemAfterTheRun)
{
    AppString::gAppOptions.VerifyUnusedTable = true;
    AppString::gAppOptions.DuplicateGlobalLinkDefinition = true;
    table(1, "Prices");
    // Starts as true, so the later check for false also proves that the callback ran.
    bool storedDuringRun = true;
    recorder->duringRun = [&] { storedDuringRun = AppString::gAppOptions.VerifyUnusedImage; };
    picture(3);
    click(QStringLiteral("OKBtn"), [](VerifyOptionsDlg &dlg) { box(dlg, "UnusedImageCheckBox").setValue(true); });

    EXPECT_TRUE(shownOptions.VerifyUnusedTable);
    EXPECT_TRUE(shownOptions.DuplicateGlobalLinkDefinition);
    EXPECT_FALSE(shownOptions.VerifyUnusedImage);
    EXPECT_FALSE(storedDuringRun);
    EXPECT_TRUE(AppString::gAppOptions.VerifyUnusedImage);
    ASSERT_NE(command->reportWindow(), nullptr);
    EXPECT_EQ(command->reportWindow()->Memo.text(), "Unused table titled 'Prices'.\rUnused image with ID of '3'.\r");
    EXPECT_TRUE(command->reportWindow()->isVisible());
    EXPECT_TRUE(command->reportWindow()->menuBarVisible());
    // Disabling the command and setting the wait cursor are undone in reverse order, around the
    // calls made by the run.
    EXPECT_EQ(recorder->requests,
              QStringList({"setVerifyEnabled 0", "setWaitCursor 1", "SaveGlobalTopicLinks", "SaveTopic",
                           "setWaitCursor 0", "setVerifyEnabled 1"}));
}

TEST_F(VerifyWindowsTest, CancelChangesNothing)
{
    AppString::gAppOptions.VerifyUnusedTable = true;
    table(1, "Prices");
    click(QStringLiteral("CancelBtn"), [](VerifyOptionsDlg &dlg) {
        // Both a cleared and a set box are tried, since Cancel has to drop changes in either
        // direction.
        box(dlg, "UnusedTableCheckBox").setValue(false);
        box(dlg, "DeleteUnusedTableCheckBox").setValue(true);
    });
    EXPECT_TRUE(AppString::gAppOptions.VerifyUnusedTable);
    EXPECT_FALSE(AppString::gAppOptions.VerifyDeleteUnusedTable);
    EXPECT_EQ(command->reportWindow(), nullptr);
    // Cancelling must not even disable the command or set the cursor; those requests belong to a
    // run.
    EXPECT_TRUE(recorder->requests.isEmpty());
    EXPECT_EQ(doc->fTable[1]->fTitle, "Prices");
    // The next command shows the preferences again.
    click(QStringLiteral("CancelBtn"));
    EXPECT_TRUE(shownOptions.VerifyUnusedTable);
    EXPECT_FALSE(shownOptions.VerifyDeleteUnusedTable);
}

TEST_F(VerifyWindowsTest, ParameterFileIsReadAgainOnlyForAParameterOption)
{
    // The topic does not mention $$Known$$, so the second click has an unused parameter to report.
    topic("Intro");
    click(QStringLiteral("OKBtn"));
    EXPECT_EQ(doc->fParameterCount, 0);
    click(QStringLiteral("OKBtn"), [](VerifyOptionsDlg &dlg) { box(dlg, "UnusedParameterCheckBox").setValue(true); });
    // One parameter, from the file that SetUp writes.
    EXPECT_EQ(doc->fParameterCount, 1);
    EXPECT_EQ(command->reportWindow()->Memo.text(), "Unused parameter named '$$Known$$'.\r");
}

TEST_F(VerifyWindowsTest, ReportWindowIsReusedWhileOpenAndMadeAnewOnceClosed)
{
    click(QStringLiteral("OKBtn"));
    VerifyDlg *first = command->reportWindow();
    EXPECT_EQ(first->Memo.text(), "SUCCESS.  No errors found");
    // The window's text can be edited. The next run must replace it in full, not add to it.
    first->Memo.setText(QStringLiteral("edited"));
    click(QStringLiteral("OKBtn"));
    EXPECT_EQ(command->reportWindow(), first);
    EXPECT_EQ(first->Memo.text(), "SUCCESS.  No errors found");
    first->close();
    click(QStringLiteral("OKBtn"));
    // The window is asked for again here; the pointer taken before the close is not used any more.
    ASSERT_NE(command->reportWindow(), nullptr);
    EXPECT_FALSE(command->reportWindow()->isClosed());
    EXPECT_TRUE(command->reportWindow()->isVisible());
}

TEST_F(VerifyWindowsTest, ReportWindowIsAResizableDocumentWindowWhoseFieldFollowsIt)
{
    click(QStringLiteral("OKBtn"));
    VerifyDlg &w = *command->reportWindow();
    EXPECT_EQ(w.title(), "Verify Topic Tags and Links");
    EXPECT_TRUE(w.hasCloseBox());
    EXPECT_TRUE(w.hasGrowBox());
    EXPECT_FALSE(w.hasZoomBox());
    EXPECT_FALSE(w.Memo.isReadOnly());
    w.setWidth(500);
    w.setHeight(400);
    // Calls the resize handler by hand, since setting the sizes from code is not relied on to
    // trigger it.
    if (w.onResized)
        w.onResized();
    // The field is two wider than the window, 502 for 500, while its height equals the window's.
    EXPECT_EQ(w.Memo.width(), 502);
    EXPECT_EQ(w.Memo.height(), 400);
    // Both scroll bars: a long report line runs on, to be scrolled sideways.
    EXPECT_TRUE(w.Memo.hasScrollBar());
    EXPECT_TRUE(w.Memo.hasHorizontalScrollBar());
    // 241 characters with a space in the middle, where wrapping would break the line; the count of
    // 1 shows that it does not wrap.
    w.Memo.setText(QString(120, u'x') + QStringLiteral(" ") + QString(120, u'y'));
    EXPECT_EQ(w.Memo.lineCount(), 1);
}

TEST_F(VerifyWindowsTest, ModifiedFlagIsUntouchedByARunThatDeletes)
{
    table(1, "Prices");
    doc->fModified = false;
    click(QStringLiteral("OKBtn"), [](VerifyOptionsDlg &dlg) { box(dlg, "DeleteUnusedTableCheckBox").setValue(true); });
    // Proves that the deletion took place, without which the unchanged flag would say nothing.
    EXPECT_EQ(doc->fTable[1]->fTitle, "");
    EXPECT_FALSE(doc->fModified);
}

// A second command while a run yields, as a key or a host command may bring it, does nothing:
// no second dialog (the default responder would fail the test), no second run.
TEST_F(VerifyWindowsTest, SecondCommandDuringARunDoesNothing)
{
    topic("Intro");
    int nested = 0;
    recorder->duringRun = [&] {
        // Counts runs: a second run would call this again, so the total of 1 below shows that the
        // nested command started none.
        ++nested;
        EXPECT_TRUE(command->isRunning());
        command->VerifyBtnClick();
    };
    click(QStringLiteral("OKBtn"));
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(recorder->requests.count("SaveTopic"), 1);
    EXPECT_FALSE(command->isRunning());
}

TEST_F(VerifyWindowsTest, EditPageReloadsItsTopicWhenItLostDefinitions)
{
    localLinks(topic("Intro", "%@[used]"), {{"used", "Intro"}, {"spare", "Intro"}});
    // Both topics lose a definition in the first run, so it is the choice of edited topic, here 2,
    // that the first reload request depends on.
    localLinks(topic("Other", ""), {{"spare", "Intro"}});
    recorder->editTopic = 2;
    click(QStringLiteral("OKBtn"),
          [](VerifyOptionsDlg &dlg) { box(dlg, "DeleteUnusedLinkDefinitionCheckBox").setValue(true); });
    EXPECT_TRUE(recorder->requests.contains("reloadEditTopic"));
    recorder->requests.clear();
    recorder->editTopic = 1;
    // OK stored the delete option, so this run has it on again. Topic 1 has nothing more to lose,
    // and a run that removes nothing must not reload the page.
    click(QStringLiteral("OKBtn"));
    EXPECT_FALSE(recorder->requests.contains("reloadEditTopic"));
}

} // namespace
