// The application object's handlers, its menu bar, and the order of start-up.
#include "app/veltorine_form.h"
#include "app/application.h"
#include "app/application_menu.h"
#include "app/application_start.h"
#include "foundation/option_name.h"
#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "foundation/strings.h"
#include "platform/beep.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel.h"
#include "platform/event_channel_peer.h"
#include "tests/app/application_recording_window.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/temp_volume.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::AppEvent;

// The opens that open-document events deferred, run from the event loop.
bool deferredOpensRan()
{
    return waitFor([] { return platform::deferredRequestCount() == 0; });
}

// An application object with its menu bar and a recording main window; "front" is written
// into the calls where the program is brought to the front.
class ApplicationTest : public ::testing::Test
{
protected:
    ApplicationTest()
    {
        app.setMenuBar(std::make_unique<Menu>());
        app.menuBar()->item(QStringLiteral("FileAbout"))->onAction = [this] { return app._FileAbout_Action(); };
        app.setMainWindow(&window);
    }

    QStringList calls;
    platform::BringToFrontScope front{[this] { calls << QStringLiteral("front"); }};
    int beeps = 0;
    platform::BeepScope beep{[this] { ++beeps; }};
    App app;
    ApplicationRecordingWindow window{calls};
};

struct EventCase
{
    const char *name;
    AppEvent event;
    QStringList calls;
    QString reply;
    QString refusal = {};
};

void PrintTo(const EventCase &c, std::ostream *os) { *os << c.name; }

AppEvent help(const char *cls, const char *id, const QString &text)
{
    return AppEvent{QString::fromLatin1(cls), QString::fromLatin1(id), {{platform::kDirectObject, platform::kTextType, text}}, {}};
}

class AppleEventTest : public ApplicationTest, public ::testing::WithParamInterface<EventCase>
{
};

TEST_P(AppleEventTest, ServesTheEventAndAlwaysAnswersFalse)
{
    AppEvent event = GetParam().event;
    EXPECT_FALSE(app.Event_HandleAppleEvent(event, event.eventClass, event.eventID));
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_EQ(event.replyString, GetParam().reply);
    EXPECT_EQ(event.refusal, GetParam().refusal);
}

const QString kOpen = QStringLiteral("OpenHelpAndOrGotoTopic ");

INSTANTIATE_TEST_SUITE_P(
    Events, AppleEventTest,
    ::testing::Values(
        EventCase{"TopicOfTheOpenDocument", help("Help", "TPID", "Intro"), {"front", kOpen + "Disk:Help:Guide.vtrn/Intro"}, ""},
        EventCase{"CodesIgnoreLetterCase", help("hELP", "tpid", "Intro"), {"front", kOpen + "Disk:Help:Guide.vtrn/Intro"}, ""},
        EventCase{"DocumentAndTopic", help("Help", "TPID", "Disk:Other.vtrn/Intro"), {"front", kOpen + "Disk:Other.vtrn/Intro"}, ""},
        EventCase{"SlashInsideTopicIsTakenAsDocument", help("Help", "TPID", "A/B"), {"front", kOpen + "A/B"}, ""},
        EventCase{"EmptyTopic", help("Help", "TPID", ""), {"front", kOpen + "Disk:Help:Guide.vtrn/"}, ""},
        EventCase{"EmptyDocumentPartNamesTheOpenDocument", help("Help", "TPID", "/Intro"),
                  {"front", kOpen + "Disk:Help:Guide.vtrn/Intro"}, ""},
        EventCase{"SlashPathNamesTheOpenDocument", help("Help", "TPID", "/srv/help/guide.vtrn/Preferences"),
                  {"front", kOpen + "Disk:Help:Guide.vtrn/srv/help/guide.vtrn/Preferences"}, ""},
        EventCase{"DocumentOfOnlyTheExtensionIsRefused", help("Help", "TPID", "Disk:Help:.vtrn/Intro"), {}, "",
                  "the document part names no document"},
        EventCase{"NameOfOnlyTheExtensionIsRefused", help("Help", "TPID", ".VTRN/Intro"), {}, "",
                  "the document part names no document"},
        EventCase{"FolderWithoutANameIsRefused", help("Help", "TPID", "Disk:Help:/Intro"), {}, "",
                  "the document part names no document"},
        EventCase{"QueryCommandAnswers", help("Help", "CMDS", "ASK TOPIC"), {"front", "DoCommand ASK TOPIC"}, "answer to ASK TOPIC"},
        EventCase{"OtherCommandAnswersNothing", help("help", "cmds", "SHOW"), {"front", "DoCommand SHOW"}, ""},
        EventCase{"EmptyCommand", help("Help", "CMDS", ""), {"front", "DoCommand "}, ""},
        EventCase{"OtherIdIsLeftAlone", help("Help", "TPIX", "Intro"), {}, ""},
        EventCase{"OtherClassIsLeftAlone", help("Hel ", "TPID", "Intro"), {}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, OpenDocumentPassesThePathTextWithoutTopicAndWithoutComingToFront)
{
    TempVolume volume;
    AppEvent odoc = platform::openDocumentEvent(volume.posix("Disk/Notes.vtrn"));
    app.dispatch(odoc);
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_EQ(calls, QStringList{kOpen + "Disk:Notes.vtrn"});
    EXPECT_EQ(beeps, 0);
}

TEST_F(ApplicationTest, OpenDocumentWithoutAFileOnlyBeeps)
{
    AppEvent bare{QStringLiteral("aevt"), QStringLiteral("odoc"), {}, {}};
    app.dispatch(bare);
    AppEvent outside = platform::openDocumentEvent(QStringLiteral("relative/Notes.vtrn"));
    app.dispatch(outside);
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(beeps, 2);
}

struct OpenDocumentCase
{
    const char *name;
    const char *path;    // inside the volume: Disk/Here.vtrn is a document, Disk/Folder a folder,
                         // Disk/Pipe a FIFO; "~" stands for a NUL
    bool fromOwnProcess; // a document's own action sent it
    const char *reply;   // the error reply's start; empty: answered without error
    QStringList calls;   // once the open ran; "box <first line>" for a box
};

void PrintTo(const OpenDocumentCase &c, std::ostream *os) { *os << c.name; }

class OpenDocumentEvent : public ApplicationTest, public ::testing::WithParamInterface<OpenDocumentCase>
{
};

// What the event names is judged before anything is opened there: the sender is told at once
// what cannot be a document, and the open says so in its box.
TEST_P(OpenDocumentEvent, IsJudgedByWhatThePathNames)
{
    const OpenDocumentCase &c = GetParam();
    TempVolume volume;
    volume.put("Disk/Here.vtrn", "a document");
    ASSERT_TRUE(volume.mkpath("Disk/Folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(volume.posix("Disk/Pipe")).constData(), 0600), 0);
    const platform::ResponderScope boxes([this](platform::ModalRun &run) {
        calls << QStringLiteral("box ") + run.text();
        run.press(QStringLiteral("OK"));
    });
    AppEvent odoc = platform::openDocumentEvent(volume.posix(QString::fromLatin1(c.path).replace(u'~', QChar(u'\0'))));
    odoc.fromOwnProcess = c.fromOwnProcess;
    app.dispatch(odoc);
    EXPECT_EQ(odoc.refusal.section(u':', 0, 0), QString::fromLatin1(c.reply));
    ASSERT_TRUE(deferredOpensRan());
    QStringList expected;
    for (const QString &call : c.calls)
        expected << volume.rooted(QString(call)
                                      .replace(QLatin1String("{346}"), Strings::MyGetString(346) + ViewConst::gCR + ViewConst::gCR)
                                      .replace(QLatin1String("{10029}"), Strings::MyGetString(10029)));
    EXPECT_EQ(calls, expected);
    // Nothing made: the listing leaves the FIFO out.
    EXPECT_EQ(volume.entries("Disk"), (QStringList{"Folder", "Here.vtrn"}));
    EXPECT_TRUE(volume.entries("Disk/Folder").isEmpty());
}


INSTANTIATE_TEST_SUITE_P(
    Paths, OpenDocumentEvent,
    ::testing::Values(
        OpenDocumentCase{"ADocument", "Disk/Here.vtrn", false, "", {kOpen + "Disk:Here.vtrn"}},
        OpenDocumentCase{"AMissingDocumentAHostMayCreate", "Disk/New.vtrn", false, "", {kOpen + "Disk:New.vtrn"}},
        OpenDocumentCase{"ADocumentOfItsOwnAction", "Disk/Here.vtrn", true, "", {"openHelpAsLink Disk:Here.vtrn"}},
        OpenDocumentCase{"AMissingDocumentOfItsOwnAction", "Disk/New.vtrn", true, "", {"openHelpAsLink Disk:New.vtrn"}},
        OpenDocumentCase{"ANul", "Disk/Here.vtrn~.vtrn", false, "the path holds a character no file name can hold",
                         {"box {346}@Disk/Here.vtrn\\0.vtrn"}},
        OpenDocumentCase{"ANulFromItsOwnAction", "Disk/Here.vtrn~.vtrn", true,
                         "the path holds a character no file name can hold", {"box {346}@Disk/Here.vtrn\\0.vtrn"}},
        OpenDocumentCase{"AFolder", "Disk/Folder", false, "a folder is not a document", {"box {10029}@Disk/Folder"}},
        OpenDocumentCase{"AFIFO", "Disk/Pipe", false, "not a regular file", {"box {10029}@Disk/Pipe"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The program's own request is served as a link is; a command that could make a document is
// refused, the others run.
TEST_F(ApplicationTest, HelpEventsOfItsOwnActionsAreServedAsLinks)
{
    AppEvent topic = help("Help", "TPID", "Disk:Other.vtrn/Intro");
    topic.fromOwnProcess = true;
    app.dispatch(topic);
    EXPECT_TRUE(topic.refusal.isEmpty());
    AppEvent file = help("Help", "CMDS", "VeltorineFile:Disk:New=Intro");
    file.fromOwnProcess = true;
    app.dispatch(file);
    EXPECT_FALSE(file.refusal.isEmpty());
    AppEvent ask = help("Help", "CMDS", "ASK TOPIC");
    ask.fromOwnProcess = true;
    app.dispatch(ask);
    EXPECT_EQ(ask.replyString, "answer to ASK TOPIC");
    EXPECT_EQ(calls, (QStringList{"front", "openHelpAsLink Disk:Other.vtrn/Intro", "front", "DoCommand ASK TOPIC"}));
}

TEST_F(ApplicationTest, HelpEventsArriveThroughDispatch)
{
    AppEvent event = help("Help", "CMDS", "ASK X");
    app.dispatch(event);
    EXPECT_EQ(event.replyString, "answer to ASK X");
    AppEvent reopen = platform::reopenApplicationEvent();
    app.dispatch(reopen);
    EXPECT_EQ(calls, (QStringList{"front", "DoCommand ASK X", "front"}));
}

// A host that asks to open a document and then for a topic gets the topic of that document.
TEST_F(ApplicationTest, AnEventServedInTurnComesAfterTheOpensBeforeIt)
{
    TempVolume volume;
    AppEvent odoc = platform::openDocumentEvent(volume.posix("Disk/Notes.vtrn"));
    app.dispatch(odoc);
    AppEvent topic = help("Help", "TPID", "Intro");
    app.dispatch(topic);
    EXPECT_EQ(calls, (QStringList{kOpen + "Disk:Notes.vtrn", "front", kOpen + "Disk:Help:Guide.vtrn/Intro"}));
}

TEST_F(ApplicationTest, EditMenuHoldsItsItemsInOrder)
{
    ASSERT_EQ(app.menuBar()->menus().size(), 1u);
    const platform::Menu &edit = app.menuBar()->menus().front();
    EXPECT_EQ(edit.name, "UntitledMenu0");
    EXPECT_EQ(edit.title, "Edit");
    QStringList rows;
    for (const platform::MenuItem &item : edit.items)
        rows << item.name + '|' + item.text + '|' + item.shortcut + '|' + (item.autoEnable ? "auto" : "");
    EXPECT_EQ(rows, (QStringList{"EditUndo|Undo|Cmd+Z|", "UntitledMenu1|-||", "EditCut|Cut|Cmd+X|", "EditCopy|Copy|Cmd+C|",
                                 "EditPaste|Paste|Cmd+V|", "EditClear|Clear||", "EditQuit|Quit|Cmd+Q|auto",
                                 "FileAbout|About Veltorine...||"}));
    EXPECT_EQ(edit.items[6].kind, platform::MenuItem::Kind::Quit);
    EXPECT_EQ(edit.items[7].kind, platform::MenuItem::Kind::ApplicationMenu);
}

TEST_F(ApplicationTest, AboutIsEnabledWheneverMenusAreShownAndOpensTheAboutBox)
{
    app.updateMenuEnabling();
    EXPECT_TRUE(app.menuBar()->item("FileAbout")->enabled);
    EXPECT_TRUE(app.menuBar()->item("EditQuit")->enabled);
    // No text field has the focus: the standard editing has nothing to act on.
    EXPECT_FALSE(app.menuBar()->item("EditCopy")->enabled);
    EXPECT_FALSE(app.chooseMenuItem("EditCopy"));
    app.chooseMenuItem("FileAbout");
    EXPECT_EQ(calls, QStringList{"DoAboutDlg"});
}

TEST_F(ApplicationTest, QuitClosesTheMainWindow)
{
    EXPECT_TRUE(app.chooseMenuItem("EditQuit"));
    EXPECT_EQ(calls, QStringList{"close"});
}

// Start-up with the channels and the preferences in folders of the test's own.
class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_channels.isValid());
        platform::setEventChannelFolder(m_channels.path());
        QFile::remove(platformPath(ViewConst::GetOptionName()));
    }
    void TearDown() override
    {
        QFile::remove(platformPath(ViewConst::GetOptionName()));
        platform::setEventChannelFolder(QString());
    }
    static QString platformPath(const QString &pathText)
    {
        return GeneralLib::MyGetFolderItem(pathText).posixPath();
    }
    StartedVeltorine start(const QStringList &arguments)
    {
        return StartVeltorine(arguments, [this] {
            calls << QStringLiteral("made");
            return std::make_unique<ApplicationRecordingWindow>(calls);
        });
    }

    QTemporaryDir m_channels;
    QStringList calls;
    platform::BringToFrontScope front{[this] { calls << QStringLiteral("front"); }};
};

TEST_F(StartUpTest, OpensTheWindowThenServesTheChannelAndTheCommandLine)
{
    TempVolume volume;
    for (const char *name : {"Disk/Notes.vtrn", "Disk/Other.vtrn", "Disk/Third.vtrn"})
        volume.put(QString::fromLatin1(name), "a document");
    StartedVeltorine started = start({volume.posix("Disk/Notes.vtrn"), volume.posix("Disk/Other.vtrn"),
                                      volume.posix("Disk/Third.vtrn")});
    ASSERT_FALSE(started.exitCode);
    // The first document named is the window's first document.
    EXPECT_EQ(calls, (QStringList{"made", "Event_Open Disk:Notes.vtrn", "show"}));
    ASSERT_TRUE(started.app->menuBar()->item("FileAbout"));
    started.app->chooseMenuItem("FileAbout");
    EXPECT_EQ(calls.last(), "DoAboutDlg");

    // The others come once the event loop runs, as open-document events, in order.
    calls.clear();
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_EQ(calls, (QStringList{kOpen + "Disk:Other.vtrn", kOpen + "Disk:Third.vtrn"}));

    calls.clear();
    const platform::SendResult sent =
        platform::sendAppEvent(VeltorineCreatorCode(), help("Help", "CMDS", "ASK NAME"));
    ASSERT_EQ(sent.status, platform::SendStatus::Replied);
    EXPECT_EQ(sent.reply, (platform::EventReply{true, "answer to ASK NAME"}));
    EXPECT_EQ(calls, (QStringList{"front", "DoCommand ASK NAME"}));
}

struct CommandLineCase
{
    const char *name;
    QStringList arguments; // inside the volume; Disk/Here.vtrn exists, Disk/Folder is a folder
    const char *firstDocument;
    QStringList later; // the calls and the boxes once the event loop runs, "@" the volume's folder
};

void PrintTo(const CommandLineCase &c, std::ostream *os) { *os << c.name; }

class CommandLineDocuments : public StartUpTest, public ::testing::WithParamInterface<CommandLineCase>
{
};

// A document the command line names that is not there is reported and never made; the window
// starts on its usual first document. Neither is a folder taken for a document.
TEST_P(CommandLineDocuments, OnlyDocumentsThatAreThereAreOpened)
{
    TempVolume volume;
    volume.put("Disk/Here.vtrn", "a document");
    ASSERT_TRUE(volume.mkpath("Disk/Folder"));
    platform::ResponderScope boxes([this](platform::ModalRun &run) {
        calls << QStringLiteral("box ") + run.text();
        run.press(QStringLiteral("OK"));
    });
    QStringList arguments;
    for (const QString &name : GetParam().arguments)
        arguments << volume.posix(name);
    StartedVeltorine started = start(arguments);
    ASSERT_FALSE(started.exitCode);
    EXPECT_EQ(calls, (QStringList{"made", QString::fromLatin1(GetParam().firstDocument), "show"}));
    calls.clear();
    ASSERT_TRUE(deferredOpensRan());
    QStringList later;
    for (const QString &call : GetParam().later)
        later << volume.rooted(call);
    EXPECT_EQ(calls, later);
    EXPECT_EQ(volume.entries("Disk"), (QStringList{"Folder", "Here.vtrn"}));
    EXPECT_TRUE(volume.entries("Disk/Folder").isEmpty());
}

const QString kMissing = QStringLiteral("box FILE NOT FOUND.  Unable to locate file: ");
const QString kUnreadable = QStringLiteral("box UNREADABLE FILE.   This file(s) could not be openned.   "
                                           "It may be in use by another application.\r\r");

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineDocuments,
    ::testing::Values(
        CommandLineCase{"MissingFirst", {"Disk/Missing.vtrn"}, "Event_Open", {kMissing + "@Disk/Missing.vtrn"}},
        CommandLineCase{"FolderFirst", {"Disk/Folder"}, "Event_Open", {kUnreadable + "@Disk/Folder"}},
        CommandLineCase{"MissingLater",
                        {"Disk/Here.vtrn", "Disk/Gone.vtrn", "Disk/Here.vtrn"},
                        "Event_Open Disk:Here.vtrn",
                        {kMissing + "@Disk/Gone.vtrn", kOpen + "Disk:Here.vtrn"}},
        CommandLineCase{"FolderLater", {"Disk/Here.vtrn", "Disk/Folder"}, "Event_Open Disk:Here.vtrn",
                        {kUnreadable + "@Disk/Folder"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartUpTest, AConnectionOfAnotherUserIsRefused)
{
    StartedVeltorine started = start({});
    ASSERT_FALSE(started.exitCode);
    calls.clear();
    {
        const platform::PeerCredentialScope foreign([](qintptr) { return platform::currentUserId() + 1; });
        const platform::SendResult sent =
            platform::sendAppEvent(VeltorineCreatorCode(), help("Help", "TPID", "Intro"), 2000);
        EXPECT_EQ(sent.status, platform::SendStatus::NoReply);
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(StartUpTest, ASecondStartHandsItsDocumentToTheFirstAndEnds)
{
    TempVolume volume;
    volume.put("Disk/Handed.vtrn", "a document");
    StartedVeltorine first = start({});
    ASSERT_FALSE(first.exitCode);
    calls.clear();
    // The second start is another program: the running copy serves it as a host.
    const platform::PeerProcessScope secondProgram([](qintptr) { return platform::currentProcessId() + 1; });
    StartedVeltorine second = start({volume.posix("Disk/Handed.vtrn")});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_FALSE(second.mainWindow);
    // Answered before the first opens it, from its event loop.
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_EQ(calls, QStringList{kOpen + "Disk:Handed.vtrn"});

    // Without a document the running copy comes to the front.
    calls.clear();
    EXPECT_EQ(start({}).exitCode, 0);
    EXPECT_EQ(calls, QStringList{"front"});
}

// The running copy would make a missing document it is handed: the second start checks the
// name itself, says so and ends with code 1, and hands over only what is there.
TEST_F(StartUpTest, ASecondStartWithAMissingDocumentSaysSoAndEndsWithCodeOne)
{
    TempVolume volume;
    volume.put("Disk/Handed.vtrn", "a document");
    StartedVeltorine first = start({});
    ASSERT_FALSE(first.exitCode);
    calls.clear();
    const platform::PeerProcessScope secondProgram([](qintptr) { return platform::currentProcessId() + 1; });

    ::testing::internal::CaptureStderr();
    StartedVeltorine alone = start({volume.posix("Disk/Missing.vtrn")});
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_FALSE(alone.mainWindow);
    EXPECT_NE(said.find("veltorine: FILE NOT FOUND.  Unable to locate file: " + volume.posix("Disk/Missing.vtrn").toStdString()),
              std::string::npos)
        << said;
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_TRUE(calls.isEmpty()) << calls.join(" | ").toStdString();

    ::testing::internal::CaptureStderr();
    StartedVeltorine both = start({volume.posix("Disk/Missing.vtrn"), volume.posix("Disk/Handed.vtrn")});
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_NE(said.find("Unable to locate file: " + volume.posix("Disk/Missing.vtrn").toStdString()), std::string::npos)
        << said;
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_EQ(calls, QStringList{kOpen + "Disk:Handed.vtrn"});
    EXPECT_EQ(volume.entries("Disk"), QStringList{"Handed.vtrn"});
}

// What the running copy cannot open it answers with an error saying why, and shows its box; the
// second start says why and ends with code 1.
TEST_F(StartUpTest, ASecondStartWhoseDocumentTheFirstCannotOpenSaysWhyAndEndsWithCodeOne)
{
    TempVolume volume;
    ASSERT_TRUE(volume.mkpath("Disk/Folder"));
    StartedVeltorine first = start({});
    ASSERT_FALSE(first.exitCode);
    calls.clear();
    AnsweredBoxes boxes;
    const platform::PeerProcessScope secondProgram([](qintptr) { return platform::currentProcessId() + 1; });
    ::testing::internal::CaptureStderr();
    StartedVeltorine second = start({volume.posix("Disk/Folder")});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_FALSE(second.mainWindow);
    EXPECT_NE(said.find("veltorine: a folder is not a document: " + volume.posix("Disk/Folder").toStdString()),
              std::string::npos)
        << said;
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_TRUE(calls.isEmpty()) << calls.join(" | ").toStdString();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith("UNREADABLE FILE.")) << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].endsWith(volume.posix("Disk/Folder"))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(volume.entries("Disk/Folder").isEmpty());
}

// The running copy shows a box: the second start is answered at once and ends; the first
// opens the document only once the box is answered, never inside its modal run.
TEST_F(StartUpTest, AHandOverWhileABoxShowsIsAnsweredAtOnceAndOpensAfterTheBox)
{
    StartedVeltorine first = start({});
    ASSERT_FALSE(first.exitCode);
    calls.clear();
    std::optional<int> secondCode;
    bool secondMadeAWindow = true;
    QStringList whileTheBoxShows;
    platform::Window box(platform::Window::Frame::MovableModal, QStringLiteral("Box"), 200, 100);
    TempVolume volume;
    volume.put("Disk/Handed.vtrn", "a document");
    const platform::PeerProcessScope secondProgram([](qintptr) { return platform::currentProcessId() + 1; });
    {
        const platform::ResponderScope user([&](platform::ModalRun &run) {
            StartedVeltorine second = start({volume.posix("Disk/Handed.vtrn")});
            secondCode = second.exitCode;
            secondMadeAWindow = second.mainWindow != nullptr;
            waitFor([] { return false; }, 100); // the box's loop goes round
            whileTheBoxShows = calls;
            run.cancel();
        });
        platform::runModal(box);
    }
    EXPECT_EQ(secondCode, 0);
    EXPECT_FALSE(secondMadeAWindow);
    EXPECT_TRUE(whileTheBoxShows.isEmpty()) << whileTheBoxShows.join(" | ").toStdString();
    ASSERT_TRUE(deferredOpensRan());
    EXPECT_EQ(calls, QStringList{kOpen + "Disk:Handed.vtrn"});
}

// A copy that takes the connection and never answers is not served beside: the start says
// so and ends with code 1, making nothing.
TEST_F(StartUpTest, ASecondStartThatIsNotAnsweredEndsWithCodeOne)
{
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(platform::eventChannelPath(VeltorineCreatorCode())));
    QList<QLocalSocket *> taken;
    QObject::connect(&silent, &QLocalServer::newConnection, [&] {
        while (QLocalSocket *socket = silent.nextPendingConnection())
            taken << socket;
    });
    TempVolume volume;
    volume.put("Disk/Handed.vtrn", "a document");
    ::testing::internal::CaptureStderr();
    StartedVeltorine started = start({volume.posix("Disk/Handed.vtrn")});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_FALSE(started.mainWindow);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(" | ").toStdString();
    EXPECT_NE(said.find("veltorine: the running copy does not answer"), std::string::npos) << said;
}

// A socket left behind by a copy that is gone: nobody serves it, so this start opens its
// window and serves the channel itself.
TEST_F(StartUpTest, ASocketNobodyServesLetsTheStartOpenItsOwnWindow)
{
    const QByteArray path = QFile::encodeName(platform::eventChannelPath(VeltorineCreatorCode()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(left, 0);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

    StartedVeltorine started = start({});
    EXPECT_FALSE(started.exitCode);
    EXPECT_EQ(calls, (QStringList{"made", "Event_Open", "show"}));
    EXPECT_TRUE(platform::isProgramRunning(VeltorineCreatorCode()));
}

// Start-up runs the window's open event, which ends by giving the focus to the window itself:
// before any activation no control of a page holds it.
TEST_F(StartUpTest, TheOpenEventLeavesTheFocusWithTheWindowItself)
{
    AnsweredBoxes boxes;
    StartedVeltorine started = StartVeltorine({}, [] { return std::make_unique<VeltorineForm>(); });
    ASSERT_FALSE(started.exitCode);
    platform::Window &window = started.mainWindow->window();
    EXPECT_EQ(window.contentWidget()->focusWidget(), window.contentWidget());
    for (const auto &control : window.controls())
        EXPECT_FALSE(control->hasFocus()) << control->name().toStdString() << " holds the focus";
}

TEST_F(StartUpTest, PreferencesThatAreNoPreferencesEndTheProgramWithCodeOneBeforeTheWindowShows)
{
    const QString posix = platformPath(ViewConst::GetOptionName());
    QFile file(posix);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\r<SomethingElse></SomethingElse>\r");
    file.close();
    AnsweredBoxes boxes;
    bool shown = false;
    struct WatchedWindow : VeltorineForm
    {
        explicit WatchedWindow(bool &shown) : m_shown(shown) {}
        void showAtStart() override
        {
            m_shown = true;
            VeltorineForm::showAtStart();
        }
        bool &m_shown;
    };
    StartedVeltorine started = StartVeltorine({}, [&shown] { return std::make_unique<WatchedWindow>(shown); });
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(started.app);
    EXPECT_FALSE(started.mainWindow);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(posix.section('/', -1))) << boxes.texts[0].toStdString();
}

} // namespace
