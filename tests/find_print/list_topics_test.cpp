/*
 * Drives the topic list dialog as a user would and checks what comes out: the clipboard text, the
 * written file and the boxes shown. The fixture puts a document of three topics behind a recording
 * host and builds the dialog on that host. A responder answers the modal runs and logs them in
 * `runs`, so a test sets its controls, clicks a button and compares the log. With the clipboard
 * box ticked the text goes to the clipboard; otherwise a save chooser runs, and `saveAs` must hold
 * its answer before the click.
 */
#include "find_documents.h"

#include "document/topic_import.h"
#include "find_print/list_topics_dlg.h"
#include "foundation/app_string.h"
#include "platform/clipboard.h"
#include "platform/modal.h"
#include "tests/doubles/recording_find_host.h"
#include "tests/support/control_input.h"
#include "tests/support/module_globals.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

class ListTopics : public ::testing::Test
{
protected:
    ListTopics()
    {
        AppString::gAppOptions.ReportLineEndings = QStringLiteral("Macintosh");
        dlg.Init();
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    // A click on a control of the dialog, as the user makes it.
    void click(const char *name) { ASSERT_TRUE(ControlInput::click(dlg, QString::fromLatin1(name))); }
    // A file that cannot be opened gives "(no file)" instead of empty bytes, so a comparison can
    // tell a missing file from an empty one. Text mode is left out, so line endings arrive as they
    // were written.
    QByteArray fileBytes(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // Stands first so that it exists before the constructor changes the global options, and goes
    // last, after the dialog and its host.
    ModuleGlobalsScope globals;
    QTemporaryDir dir;
    // The first and third titles differ in case alone and count as equal. The second body holds a
    // bare "\r", which gives the line ending tests a break inside a body as well as between
    // records.
    std::unique_ptr<HelpDocument> doc = findDocument({
        {QStringLiteral("Same"), QStringLiteral("first %@[Other] body")},
        {QStringLiteral("Other"), QStringLiteral("two\rlines")},
        {QStringLiteral("same"), QStringLiteral("%B[second]")},
    });
    RecordingFindHost host{*doc};
    ListTopicsDlg dlg{host};
    // Each run in order: the save chooser answered with `saveAs` (empty: cancelled), a box
    // with OK; titles and texts kept.
    QString saveAs;
    // Declared before the responder, whose lambda writes here through `this`.
    QStringList runs;
    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        if (run.kind() == platform::ModalRun::Kind::SaveFile) {
            runs << QStringLiteral("save");
            // Read when the chooser runs, not when the responder is built, so a test may set
            // `saveAs` at any point before its click.
            if (saveAs.isEmpty())
                run.cancel();
            else
                run.answer(saveAs);
            return;
        }
        runs << run.title() + QStringLiteral(": ") + run.text();
        run.press(QStringLiteral("OK"));
    }};
};

// Rows carry their topics: of two equal titles each exports its own body, in the order the
// list shows; the count goes out after the text.
TEST_F(ListTopics, ClipboardHoldsEveryTopicWithItsOwnBody)
{
    dlg.UnicodeClipboardCheckBox.setValue(true);
    click("OKBtn");
    EXPECT_EQ(platform::clipboardText(),
              QStringLiteral("%TOPIC Same\r\rfirst %@[Other] body\r\r%TOPIC Other\r\rtwo\rlines\r\r"
                             "%TOPIC same\r\r%B[second]\r\r"));
    // A single entry also shows that no save chooser came up.
    EXPECT_EQ(runs, QStringList{QStringLiteral("Information Message: Topics Listed: 3")});

    auto target = std::make_unique<HelpDocument>();
    ImportTopicText(*target, platform::clipboardText());
    // The import keeps the first of two equal titles.
    ASSERT_EQ(target->fTopicCount, 2);
    // Topics count from 1. Slots 1 and 2 hold "Same" and "Other"; the third record was dropped as
    // a repeat of the first title.
    EXPECT_EQ(target->fTopicBody[1].text(), doc->fTopicBody[1].text());
    EXPECT_EQ(target->fTopicBody[2].text(), doc->fTopicBody[2].text());
}

TEST_F(ListTopics, SelectedRowsInAlphabeticalOrderWithoutTags)
{
    // The order is chosen before the rows, because a change of order lists the rows again and
    // drops the selection.
    dlg.AlphabeticalBtn.setValue(true);
    EXPECT_FALSE(doc->fNaturalTopicOrder);
    ASSERT_EQ(dlg.TopicListBox.list(0), QStringLiteral("Other"));
    dlg.SelectedTopicsBtn.setValue(true);
    dlg.RemoveAllTagsBtn.setValue(true);
    // Row 2 is selected before row 1, yet row 1 must come out first: the text follows the list,
    // not the order of selection. Rows 1 and 2 are "Same" and "same" in an order the test does not
    // assume, so it reads row 1's title and compares it with case.
    dlg.TopicListBox.setSelected(2, true);
    dlg.TopicListBox.setSelected(1, true);
    dlg.UnicodeClipboardCheckBox.setValue(true);
    click("OKBtn");
    const QString second = dlg.TopicListBox.list(1);
    EXPECT_EQ(platform::clipboardText().count(QStringLiteral("%TOPIC ")), 2);
    EXPECT_TRUE(platform::clipboardText().startsWith(QStringLiteral("%TOPIC ") + second));
    EXPECT_FALSE(platform::clipboardText().contains(QStringLiteral("%B[")));
    EXPECT_EQ(runs, QStringList{QStringLiteral("Information Message: Topics Listed: 2")});
}

TEST_F(ListTopics, SelectedTopicsWithNoneSelectedListNothing)
{
    // Known text is put there first, so that a clipboard left untouched would fail the test. An
    // empty selection still replaces it, with empty text, and reports a count of 0.
    platform::setClipboardText(QStringLiteral("before"));
    dlg.SelectedTopicsBtn.setValue(true);
    dlg.UnicodeClipboardCheckBox.setValue(true);
    click("OKBtn");
    EXPECT_EQ(platform::clipboardText(), QString());
    EXPECT_EQ(runs, QStringList{QStringLiteral("Information Message: Topics Listed: 0")});
}

struct EndingCase
{
    const char *name;
    const char *ending;
    const char *breakBytes;
};

void PrintTo(const EndingCase &c, std::ostream *os) { *os << c.name; }

class ListTopicsFile : public ListTopics, public ::testing::WithParamInterface<EndingCase>
{
};

TEST_P(ListTopicsFile, EveryLineBreakTakesThePreferredEnding)
{
    // Changed after the fixture has called Init, so the option has to take effect when the file is
    // written.
    AppString::gAppOptions.ReportLineEndings = QString::fromUtf8(GetParam().ending);
    saveAs = path(QStringLiteral("Topic List.txt"));
    click("OKBtn");
    QByteArray expected("%TOPIC Same\r\rfirst %@[Other] body\r\r%TOPIC Other\r\rtwo\rlines\r\r%TOPIC same\r\r%B[second]\r\r");
    // The breaks inside bodies change too: for Windows "two\rlines" becomes "two\r\nlines". The
    // replacement does not look again at what it inserted, so the "\r" of "\r\n" is not doubled.
    expected.replace("\r", GetParam().breakBytes);
    EXPECT_EQ(fileBytes(QStringLiteral("Topic List.txt")), expected);
    EXPECT_EQ(runs, (QStringList{QStringLiteral("save"), QStringLiteral("Information Message: Topics Listed: 3")}));
}

INSTANTIATE_TEST_SUITE_P(Endings, ListTopicsFile,
                         ::testing::Values(EndingCase{"Windows", "Windows", "\r\n"}, EndingCase{"Unix", "Unix", "\n"},
                                           EndingCase{"Macintosh", "Macintosh", "\r"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListTopics, CancelledChooserWritesAndShowsNothing)
{
    // `saveAs` is still empty here, so the responder cancels the chooser.
    click("OKBtn");
    EXPECT_EQ(runs, QStringList{QStringLiteral("save")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ListTopics, CancelHidesTheDialogAndListsNothing)
{
    platform::setClipboardText(QStringLiteral("before"));
    dlg.UnicodeClipboardCheckBox.setValue(true);
    dlg.show();
    click("CancelBtn");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("before"));
    EXPECT_TRUE(runs.isEmpty());
    // The same again with the file as destination, where a chooser would show up in the log.
    dlg.UnicodeClipboardCheckBox.setValue(false);
    dlg.show();
    click("CancelBtn");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(runs.isEmpty()) << "no file chooser";
}

// A file that cannot be made shows why, with its path, and no count: nothing was listed.
TEST_F(ListTopics, UnwritableFileShowsTheFailureNotTheCount)
{
    // An ordinary file stands where the path needs a folder, so the file below it cannot be
    // created, whatever rights the user has.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    saveAs = path(QStringLiteral("blocker/Topic List.txt"));
    click("OKBtn");
    // Stops the test here if an entry is missing, as runs[1] would be out of range. Entry 0 is the
    // chooser, entry 1 the failure box.
    ASSERT_EQ(runs.size(), 2);
    EXPECT_TRUE(runs[1].contains(QStringLiteral("CANNOT CREATE FILE."))) << runs[1].toStdString();
    EXPECT_TRUE(runs[1].contains(saveAs)) << runs[1].toStdString();
    EXPECT_FALSE(runs.join(u' ').contains(QStringLiteral("Topics Listed")));
}

// A change of order lists every row again, selection lost; the choice of rows and tags stays
// for the next opening, the order follows the document.
TEST_F(ListTopics, OrderChangeLosesTheSelectionOpeningKeepsTheChoices)
{
    dlg.TopicListBox.setSelected(0, true);
    dlg.AlphabeticalBtn.setValue(true);
    EXPECT_TRUE(dlg.TopicListBox.selectedRows().empty());
    dlg.RemoveLinkTagsBtn.setValue(true);
    doc->fNaturalTopicOrder = true;
    // Init again stands for the next opening. The flag set on the document wins over the button
    // left at alphabetical, and the rows are replaced, not appended: the count stays 3.
    dlg.Init();
    EXPECT_TRUE(dlg.NaturalBtn.value());
    EXPECT_TRUE(dlg.RemoveLinkTagsBtn.value());
    EXPECT_EQ(dlg.TopicListBox.list(0), QStringLiteral("Same"));
    EXPECT_EQ(dlg.TopicListBox.listCount(), 3);
}

} // namespace
