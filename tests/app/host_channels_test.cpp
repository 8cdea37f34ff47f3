// The host command interpreter and the control file reader on a stand-in for the main
// window: what each command and first line asks of the window above the document.
#include "app/control_file.h"
#include "app/document_owner.h"
#include "app/host_commands.h"
#include "recording_document_owner_host.h"
#include "recording_host_target.h"
#include "tests/support/answered_boxes.h"

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/application.h"
#include "platform/clipboard.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ChannelCase
{
    const char *name;
    // A single command for the interpreter, or the whole content of the control file for the
    // reader.
    const char *text;
    QStringList calls;
};

void PrintTo(const ChannelCase &c, std::ostream *os) { *os << c.name; }

class HostChannels : public ::testing::Test
{
protected:
    // Fills the document in memory, with the arrays counted from 1, so no file is read. The
    // clipboard gets a known text that a reply has to replace.
    void SetUp() override
    {
        owner.doc().fHelpFileName = QStringLiteral("Disk:Help:Guide.vtrn");
        owner.doc().fTopicCount = 2;
        owner.doc().fTopicTitle[1] = QStringLiteral("Intro");
        owner.doc().fTopicID[1] = QStringLiteral("intro-id");
        owner.doc().fTopicTitle[2] = QStringLiteral("Details");
        owner.doc().fTopicID[2] = QStringLiteral("details-id");
        platform::setClipboardText(QStringLiteral("left by the host"));
    }

    // Members are built in the order they are declared: the owner needs both hosts, and the
    // interpreter and the reader need the target and the owner. Keep this order.
    RecordingDocumentOwnerHost ownerHost;
    EchoDocumentHost documentHost;
    DocumentOwner owner{ownerHost, documentHost};
    RecordingHostTarget target;
    HostCommands commands{target, owner};
    ControlFileReader reader{target, owner};
    // Declared before the scope whose callback counts it up. The callback holds this fixture's
    // pointer, and the scope is destroyed before the counter.
    int fronts = 0;
    platform::BringToFrontScope front{[this] { ++fronts; }};
};

class HostCommandCalls : public HostChannels, public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(HostCommandCalls, ReachTheWindowByWhatTheyMean)
{
    AnsweredBoxes boxes;
    // These commands have no reply, so the result must be empty whether or not a call was
    // recorded.
    EXPECT_EQ(commands.DoCommand(QString::fromLatin1(GetParam().text)), QString());
    EXPECT_EQ(target.calls, GetParam().calls);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// Hide expects no recorded call because it acts on the target's window directly, as the next test
// shows.
INSTANTIATE_TEST_SUITE_P(
    Commands, HostCommandCalls,
    ::testing::Values(ChannelCase{"Quit", "VeltorineWindow:Quit", {"closeAsUser"}},
                      ChannelCase{"Topic", "VeltorineTopic:Intro", {"GotoTopicID Intro"}},
                      ChannelCase{"ReadParameterFile", "VeltorineTopic:ReadParameterFile", {"ForceReadParameterFile"}},
                      ChannelCase{"Hide", "VeltorineWindow:Hide", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HostChannels, WindowCommandsActOnTheTargetsWindow)
{
    commands.DoCommand(QStringLiteral("VeltorineWindow:Show"));
    EXPECT_TRUE(target.window().isVisible());
    // Showing the window also brings the program to the front, once.
    EXPECT_EQ(fronts, 1);
    commands.DoCommand(QStringLiteral("VeltorineWindow:Title=Guide"));
    EXPECT_EQ(target.window().title(), QStringLiteral("Guide"));
    commands.DoCommand(QStringLiteral("VeltorineWindow:Hide"));
    EXPECT_FALSE(target.window().isVisible());
}

TEST_F(HostChannels, QueriesAnswerFromTheOwnersDocument)
{
    EXPECT_EQ(commands.DoCommand(QStringLiteral("VeltorineGetFile")), QStringLiteral("Disk:Help:Guide.vtrn"));
    EXPECT_EQ(commands.DoCommand(QStringLiteral("VeltorineGetTopic")), QString()) << "no page chooses a topic";
    // Written in another case than the document's "Details". The owner's topic is still found, and
    // its ID is the answer, not its title.
    target.selectedTitle = QStringLiteral("DETAILS");
    EXPECT_EQ(commands.DoCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("details-id"));
    // Queries read the document and ask nothing of the window that would be recorded.
    EXPECT_TRUE(target.calls.isEmpty());
}

class ControlFileCalls : public HostChannels, public ::testing::WithParamInterface<ChannelCase>
{
};

TEST_P(ControlFileCalls, FirstLineReachesTheWindow)
{
    reader.ProcessVeltorineControlFile(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(target.calls, GetParam().calls);
    // Each kind of content brings the program to the front exactly once.
    EXPECT_EQ(fronts, 1);
}

// A carriage return ends the first line, so "Details" and the second "Intro" are not acted on. A
// line that is a command goes to the target's DoCommand; a plain word is taken as a topic ID.
INSTANTIATE_TEST_SUITE_P(
    Lines, ControlFileCalls,
    ::testing::Values(ChannelCase{"TopicID", "Intro\rDetails", {"GotoTopicID Intro"}},
                      ChannelCase{"Command", "VeltorineGetFile\rIntro", {"DoCommand VeltorineGetFile"}},
                      ChannelCase{"ReadParameterFile", "ReadParameterFile", {"ForceReadParameterFile"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HostChannels, ACommandsReplyGoesToTheClipboard)
{
    reader.ProcessVeltorineControlFile(QStringLiteral("VeltorineGetFile"));
    // The text is the recording target's answer, not the document's file name, which shows that
    // the reader passes the command on through the window.
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("reply to VeltorineGetFile"));
}

TEST_F(HostChannels, WithoutTheFileTheChannelNeitherArmsNorQuits)
{
    reader.ReadVeltorineControlFile();
    EXPECT_FALSE(reader.armed());
    // Without having been armed, a scan must record nothing, and so no closing either.
    reader.ScanVeltorineControlFile();
    EXPECT_TRUE(target.calls.isEmpty());
}

} // namespace
