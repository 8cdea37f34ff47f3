// The control file channel, driven through the main window's timer handler.
#include "app/control_file_line.h"
#include "app/host_commands_parse.h"
#include "control_file_fixture.h"
#include "topic_documents.h"

#include "platform/application.h"
#include "platform/binary_stream.h"
#include "platform/clipboard.h"
#include "tests/support/wait_for.h"

#include <QDateTime>
#include <optional>
#include <ostream>

namespace {


// The first line of a file and what it asks for, without a window.
struct LineCase
{
    // Becomes the suffix of the test's name, so it has to be unique in its table and made of
    // letters, digits and underscores.
    const char *name;
    QByteArray bytes;
    ControlFileLine::Kind kind;
    QString document;
    QString topicID;
};

// Has to stay in the namespace of LineCase, where argument-dependent lookup finds it. Without it a
// failing row would be reported as raw bytes.
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class ControlFileLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(ControlFileLines, FirstLineIsReadAsItsForm)
{
    const LineCase &c = GetParam();
    // The order matters: the bytes are decoded first, then the text is cut at its first line end,
    // and only that line is classified. "Intro\r\nOther" becomes "Intro" before its kind is
    // decided.
    const ControlFileLine line = ParseControlFileLine(ControlFileFirstLine(ControlFileText(c.bytes)));
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.document, c.document);
    EXPECT_EQ(line.topicID, c.topicID);
}

using Kind = ControlFileLine::Kind;

// A CR anywhere makes LF an ordinary character, so "A\nB\rC" gives "A\nB". The command word counts
// in any case and at any place in the first line, while readparameterfile has to be the whole
// line: one trailing blank turns it into a topic ID. Of several slashes the first splits, so
// "disk:Manual/a/b" gives "disk:Manual" and "a/b".
INSTANTIATE_TEST_SUITE_P(
    Lines, ControlFileLines,
    ::testing::Values(
        LineCase{"TopicID", "Intro", Kind::TopicID, "", "Intro"},
        LineCase{"CrLfEndsTheLine", "Intro\r\nOther", Kind::TopicID, "", "Intro"},
        LineCase{"LfEndsALineWithoutCr", "Intro\nOther", Kind::TopicID, "", "Intro"},
        LineCase{"CrAnywhereWinsOverAnEarlierLf", "A\nB\rC", Kind::TopicID, "", "A\nB"},
        LineCase{"BlanksAreKept", " Intro ", Kind::TopicID, "", " Intro "},
        LineCase{"Empty", "", Kind::TopicID, "", ""},
        LineCase{"MacRomanBytes", "Caf\x8E", Kind::TopicID, "", QStringLiteral("Caf\u00E9")},
        LineCase{"CommandWord", "VeltorineGetFile\rVeltorineWindow:Hide", Kind::Command, "", ""},
        LineCase{"CommandWordInAnyCase", "veltorinewindow:show", Kind::Command, "", ""},
        LineCase{"CommandWordAnywhere", "Help about VELTORINE", Kind::Command, "", ""},
        LineCase{"CommandWordOnlyOnALaterLine", "Intro\rVeltorineGetFile", Kind::TopicID, "", "Intro"},
        LineCase{"ReadParameterFile", "readparameterfile", Kind::ReadParameterFile, "", ""},
        LineCase{"ReadParameterFileWithABlank", "ReadParameterFile ", Kind::TopicID, "", "ReadParameterFile "},
        LineCase{"DocumentAndTopic", "Manual/Intro", Kind::DocumentAndTopic, "Manual", "Intro"},
        LineCase{"SplitAtTheFirstSlash", "disk:Manual/a/b", Kind::DocumentAndTopic, "disk:Manual", "a/b"},
        LineCase{"SlashAlone", "/", Kind::DocumentAndTopic, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

using ControlFile = ControlFileFixture;

// Arming is decided once, at opening. A file that turns up later is neither run nor deleted, and
// its removal does not quit the viewer.
TEST_F(ControlFile, WithoutAFileAtOpeningTheChannelStaysOff)
{
    VeltorineForm &form = open();
    EXPECT_FALSE(form.controlFile().armed());
    EXPECT_TRUE(form.controlFile().fVeltorineControl.isEmpty());
    writeControl("VeltorineGetFile", 0);
    tick();
    EXPECT_EQ(platform::clipboardText(), kUntouched);
    QFile::remove(posix(kControlFile));
    tick();
    EXPECT_TRUE(exitCodes.empty());
    // The file has to exist again before the close, or the last check could not tell whether the
    // viewer spared it.
    writeControl("Intro", 100);
    form.FormClose();
    EXPECT_TRUE(controlFileExists()) << "a file the viewer did not arm on is not its to delete";
}

// fVeltorineControl has two uses in turn: after opening it holds the name of the control file, and
// after a tick the line that was read.
TEST_F(ControlFile, TheFileFoundAtOpeningRunsAtTheFirstTickAndOnlyOnce)
{
    writeControl("VeltorineGetFile", 0);
    VeltorineForm &form = open();
    EXPECT_TRUE(form.controlFile().armed());
    EXPECT_EQ(form.controlFile().fVeltorineControl, kControlFile);
    EXPECT_EQ(platform::clipboardText(), kUntouched) << "nothing is read at opening";
    tick();
    EXPECT_EQ(platform::clipboardText(), pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(form.controlFile().fVeltorineControl, QStringLiteral("VeltorineGetFile"));
    EXPECT_EQ(fronts, 1);
    // Puts the marker back so that a second run of the same version would show in the clipboard.
    platform::setClipboardText(kUntouched);
    tick();
    EXPECT_EQ(platform::clipboardText(), kUntouched);
    EXPECT_EQ(fronts, 1);
}

// The times 0, 300 and 301 ms fall within the same second, so a comparison in whole seconds would
// miss the later writes.
TEST_F(ControlFile, EveryNewModificationTimeRunsTheFileEvenWithinOneSecond)
{
    writeControl("Intro", 0);
    open();
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Intro"));
    writeControl("Details", 300);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Details"));
    // The same text again with a new time runs again.
    m_form->GotoTopicID(QStringLiteral("Contents"));
    // The viewer has just been moved to Contents, so Details can show again only if the unchanged
    // text is really run a second time.
    writeControl("Details", 301);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Details"));
    // A new text under the time already seen is not noticed.
    writeControl("Intro", 301);
    // Only the time is compared, not the text: 301 was seen at the tick before, so Intro is not
    // read.
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Details"));
}

// The fixture's topic titled "Blank" has an empty ID, which is why an empty line leads to it.
TEST_F(ControlFile, AnEmptyFileIsAnEmptyTopicIDAndKeepsTheChannelArmed)
{
    writeControl("Intro", 0);
    VeltorineForm &form = open();
    tick();
    writeControl("", 100);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Blank"));
    // An empty fVeltorineControl also occurs while the channel is off, so armed() has to be asked
    // and not the text.
    EXPECT_TRUE(form.controlFile().fVeltorineControl.isEmpty());
    EXPECT_TRUE(form.controlFile().armed());
    writeControl("Details", 200);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Details"));
    // The removal still quits after an empty version, which shows that the channel was not
    // switched off by it.
    QFile::remove(posix(kControlFile));
    tick();
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(ControlFile, RemovingTheFileQuitsAsAnyQuitDoes)
{
    writeControl("Intro", 0);
    VeltorineForm &form = open();
    tick();
    ASSERT_TRUE(exitCodes.empty());
    doc().fShowHints = !doc().fShowHints;
    doc().fModified = true;
    // With the document's file gone before the tick, its presence afterwards can only come from
    // the save made while quitting. fModified is set above to call for that save.
    QFile::remove(posix(QStringLiteral("Veltorine.vtrn")));
    QFile::remove(posix(kControlFile));
    tick();
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(form.isClosed());
    EXPECT_TRUE(QFile::exists(posix(QStringLiteral("Veltorine.vtrn")))) << "the changed document is written on the way out";
    EXPECT_FALSE(form.controlFile().armed());
}

// Once armed, the viewer owns the file and removes it on closing, unlike the file of the first
// test, which it did not arm on.
TEST_F(ControlFile, ClosingWhileArmedDeletesTheFile)
{
    writeControl("Intro", 0);
    VeltorineForm &form = open();
    tick();
    form.FormClose();
    EXPECT_FALSE(controlFileExists());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(ControlFile, QuitCommandEndsTheViewerAndDeletesTheFile)
{
    writeControl("VeltorineWindow:Quit", 0);
    VeltorineForm &form = open();
    tick();
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(form.isClosed());
    EXPECT_FALSE(controlFileExists());
    // A command without an answer still replaces the host's text, leaving the clipboard empty.
    EXPECT_EQ(platform::clipboardText(), QString());
}

TEST_F(ControlFile, AFileThatCannotBeOpenedWaitsForItsNextVersion)
{
    writeControl("Intro", 0);
    open();
    {
        // The fault covers this one tick only. The next tick could open the file, so Contents
        // still showing there means the failed version already counts as seen.
        const platform::StreamFaultScope fault(platform::StreamFault::Open);
        tick();
    }
    EXPECT_EQ(shown(), QStringLiteral("Contents"));
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Contents")) << "the same version is not tried again";
    writeControl("Intro", 50);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Intro"));
}

// The tick goes on while the box waits; a version it finds then waits in the queue for the box.
TEST_F(ControlFile, AVersionWrittenWhileABoxShowsWaitsForTheBox)
{
    // The line holds the command word but is no valid command, so the tick raises a box, and the
    // responder below runs inside it.
    writeControl("Help about Veltorine", 0);
    open();
    bool ranInside = false;
    const platform::ResponderScope inside([&](platform::ModalRun &run) {
        writeControl("Intro", 100);
        tick(); // the timer goes on while the box waits
        // Has to be sampled before OK is pressed, since the queued version may run once the box is
        // gone.
        ranInside = shown() == QLatin1String("Intro");
        run.press(QStringLiteral("OK"));
    });
    tick();
    EXPECT_FALSE(ranInside);
    EXPECT_EQ(platform::clipboardText(), QString());
    EXPECT_TRUE(waitFor([&] { return shown() == QLatin1String("Intro"); }));
}

// Each first line through the timer: its effect, and the clipboard only for commands.
struct LineEffectCase
{
    const char *name;
    QByteArray content;
    std::optional<QString> clipboard; // unset: untouched; "$APP" for the application folder
    // True when one message box is expected, quoting the content.
    bool invalid;
    QString shown;
    QString file;
    // Whether the tick is expected to set fParameterCount anew.
    bool reread;
};

void PrintTo(const LineEffectCase &c, std::ostream *os) { *os << c.name; }

// Takes WithParamInterface because the fixture is already a gtest Test. TestWithParam would bring
// in that base a second time.
class ControlFileEffects : public ControlFile, public ::testing::WithParamInterface<LineEffectCase>
{
};

TEST_P(ControlFileEffects, RunsTheFirstLine)
{
    const LineEffectCase &c = GetParam();
    // The application folder is known only at run time, so rows write $APP for it. The replacement
    // works on a copy, as the row is const.
    writeControl(QByteArray(c.content).replace("$APP", ViewConst::GetApplicationPath().toLatin1()), 0);
    VeltorineForm &form = open();
    form.show();
    // A marker, set after opening so that only the tick can overwrite it.
    doc().fParameterCount = 77;
    tick();
    const auto withApp = [](QString s) { return s.replace(QStringLiteral("$APP"), ViewConst::GetApplicationPath()); };
    EXPECT_EQ(platform::clipboardText(), c.clipboard ? withApp(*c.clipboard) : kUntouched);
    if (c.invalid) {
        ASSERT_EQ(texts.size(), 1);
        // Compares with the content before $APP is replaced, so a row marked invalid must not use
        // $APP.
        EXPECT_EQ(texts[0], InvalidHostCommandMessage(QString::fromLatin1(c.content)));
    } else {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    }
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(doc().fHelpFileName, withApp(c.file));
    EXPECT_EQ(doc().fParameterCount != 77, c.reread);
    // Every kind of line brings the viewer to the front once, even Hide and an invalid command.
    EXPECT_EQ(fronts, 1);
}

// $APP is joined directly to the name, so the application path has to end in its separator.
const QString kMainFile = QStringLiteral("$APPVeltorine.vtrn");

// QString() expects an emptied clipboard and std::nullopt an untouched one. A document named
// without a folder keeps its bare name in fHelpFileName, so "Manual/Intro" gives "Manual.vtrn",
// while one named by path keeps the path.
INSTANTIATE_TEST_SUITE_P(
    Effects, ControlFileEffects,
    ::testing::Values(
        LineEffectCase{"GetFileAnswersThePath", "VeltorineGetFile", kMainFile, false, "Contents", kMainFile, false},
        LineEffectCase{"HideEmptiesTheClipboard", "VeltorineWindow:Hide", QString(), false, "Contents", kMainFile, false},
        LineEffectCase{"CommandInLowerCase", "veltorinetopic:intro", QString(), false, "Intro", kMainFile, false},
        LineEffectCase{"InvalidCommandEmptiesTheClipboard", "Help about Veltorine", QString(), true, "Contents", kMainFile, false},
        LineEffectCase{"TopicID", "Details\r\nVeltorineGetFile", std::nullopt, false, "Details", kMainFile, false},
        LineEffectCase{"ReadParameterFile", "readparameterfile", std::nullopt, false, "Contents", kMainFile, true},
        LineEffectCase{"DocumentInTheApplicationFolder", "Manual/Intro", std::nullopt, false, "Manual Intro", "Manual.vtrn", true},
        LineEffectCase{"DocumentByPath", "$APPManual/Intro", std::nullopt, false, "Manual Intro", "$APPManual.vtrn", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
