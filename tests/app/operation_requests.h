#pragma once

// The started program in this process with its real main window and its real channel, and a
// host's or a user's request delivered at a chosen yield turn of an operation, the way it
// arrives: a frame on the channel, a new version of the control file, an event posted to the
// window, a click through the X server. Nothing here calls what serves a request.
#include "actions/parameters.h"
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/clipboard.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "platform/modal.h"
#include "platform/yield.h"
#include "tests/app/in_process_viewer.h"
#include "tests/app/viewer_folders.h"
#include "tests/app/topic_documents.h"
#include "tests/app/viewing_pages.h"
#include "tests/app/x_click_fence.h"
#include "tests/e2e/x_display.h"
#include "tests/support/wait_for.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Requests delivered inside yield turns, each in one turn of its own: a request goes out in the
// first turn, from its `turn`th on (counted from the start, on a clock that makes the turns come
// at the same calls of yield() whatever the machine's load), in which its `when` holds and the
// ones before it have gone. That turn then goes on until the request is `taken`: it is in the
// program's hands before the operation goes on. All are added before the first turn.
class RequestsAtTurns
{
public:
    void add(std::uint64_t turn, std::function<void()> deliver, std::function<bool()> taken, std::function<bool()> when = {})
    {
        m_requests.push_back({turn, std::move(deliver), std::move(taken), std::move(when)});
    }

    // How many were added, how many went out, and how many the program had before their turns
    // ended.
    int added() const { return int(m_requests.size()); }
    int delivered() const { return m_delivered; }
    int taken() const { return m_taken; }
    std::uint64_t turnsSeen() const { return m_turnsSeen; }

private:
    struct Pending
    {
        std::uint64_t turn;
        std::function<void()> deliver;
        std::function<bool()> taken;
        std::function<bool()> when;
    };

    void onTurn(std::uint64_t turn)
    {
        m_turnsSeen = turn;
        if (m_delivered == int(m_requests.size()))
            return;
        Pending &next = m_requests[std::size_t(m_delivered)];
        if (turn < next.turn || (next.when && !next.when()))
            return;
        ++m_delivered;
        // Posted now, so it runs among this turn's events, with everything the turn holds back.
        QTimer::singleShot(0, &m_context, [this, &next] {
            next.deliver();
            for (QDeadlineTimer deadline(5000); !next.taken() && !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            m_taken += next.taken() ? 1 : 0;
        });
    }

    std::vector<Pending> m_requests;
    int m_delivered = 0;
    int m_taken = 0;
    std::uint64_t m_turnsSeen = 0;
    QObject m_context;
    platform::YieldClockScope m_clock{15};
    platform::YieldTurnObserverScope m_observer{[this](std::uint64_t turn) { onTurn(turn); }};
};

// Hosts, each in a process of its own: the viewer takes a request from its own process as a
// document's own action, which may not open or create files. Each sends one frame, waits for
// the reply (or the channel's end), hands what it read back through a pipe and ends.
class HostProcesses
{
public:
    HostProcesses() = default;
    HostProcesses(const HostProcesses &) = delete;
    HostProcesses &operator=(const HostProcesses &) = delete;
    ~HostProcesses()
    {
        for (Sent &sent : m_sent) {
            ::close(sent.replyPipe);
            ::waitpid(sent.child, nullptr, 0);
        }
    }

    // The number of the request sent, for reply().
    int send(const platform::AppEvent &event)
    {
        const QByteArray frame = platform::channel_frames::frame(platform::encodeEvent(event));
        const QByteArray path = QFile::encodeName(platform::eventChannelPath(VeltorineCreatorCode()));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(std::size_t(path.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), std::min(std::size_t(path.size()), sizeof address.sun_path - 1));
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            // Only calls a forked copy of a program with threads may make.
            ::close(pipeEnds[0]);
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                ::_exit(1);
            for (qsizetype sent = 0; sent < frame.size();) {
                const ssize_t n = ::write(socket, frame.constData() + sent, std::size_t(frame.size() - sent));
                if (n <= 0)
                    ::_exit(1);
                sent += n;
            }
            pollfd reply{socket, POLLIN, 0};
            char bytes[512];
            while (::poll(&reply, 1, 10000) > 0) {
                const ssize_t n = ::read(socket, bytes, sizeof bytes);
                if (n <= 0 || ::write(pipeEnds[1], bytes, std::size_t(n)) != n)
                    break;
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        m_sent.push_back({child, pipeEnds[0], {}});
        return int(m_sent.size()) - 1;
    }

    // The reply to request `sent` once it has come whole; none before.
    std::optional<platform::EventReply> reply(int sent)
    {
        Sent &s = m_sent.at(std::size_t(sent));
        for (pollfd ready{s.replyPipe, POLLIN, 0}; ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN);) {
            char bytes[512];
            const ssize_t n = ::read(s.replyPipe, bytes, sizeof bytes);
            if (n <= 0)
                break;
            s.read.append(bytes, n);
        }
        const std::optional<quint32> length = platform::channel_frames::announcedLength(s.read);
        if (!length || s.read.size() < 4 + qsizetype(*length))
            return std::nullopt;
        return platform::decodeReply(QByteArrayView(s.read).sliced(4, *length));
    }

private:
    struct Sent
    {
        pid_t child;
        int replyPipe;
        QByteArray read;
    };
    std::vector<Sent> m_sent;
};

// What reaches the program while an operation runs.
enum class Request {
    OpenEvent,         // a host's open-document event for Other.vtrn
    FileCommand,       // "VeltorineFile:" naming Other
    TopicInOther,      // "Help"/"TPID" into Other.vtrn
    TopicInSame,       // "Help"/"TPID" into the document in use, a topic every operation keeps
    ReadParameterFile, // "VeltorineTopic:ReadParameterFile"
    ControlFileLine,   // a new version of the control file naming Other
    ClickOnOpen,       // the user's click on the control bar's Open, through the X server
    WindowClose,       // the window manager's close of the main window
    MenuQuit,          // the user's Quit key
    HostQuit,          // "VeltorineWindow:Quit"
};

// The program started as its main() starts it, on an application folder holding the default
// document "Veltorine.vtrn" (three topics) and "Other.vtrn" ("Welcome", ID Contents, and
// "Second Topic", ID Second); the test adds the document it works on. Every request served,
// the window's close and the program's end are noted in `log` with what was open then.
class OperationViewer : public ::testing::Test
{
public:
    static QByteArray fileBytes(const QString &posixPath)
    {
        QFile file(posixPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folders.enter());
        ASSERT_TRUE(writeDocument(pathText("Veltorine.vtrn"), numberedTopics("Start ", 3)));
        ASSERT_TRUE(writeDocument(pathText("Other.vtrn"), {{"Welcome", {}, {}, "Contents"}, {"Second Topic", {}, {}, "Second"}}));
        m_otherBytes = fileBytes(posix("Other.vtrn"));
    }

    void TearDown() override
    {
        m_started = {};
        m_folders.leave();
    }

    // Starts the program and puts the notes around what serves requests.
    void start()
    {
        m_started = startInProcess({}, m_window);
        ASSERT_FALSE(m_started.exitCode);
        ASSERT_TRUE(m_window);
        App &app = *m_started.app;
        noteRequests(app, [this](const QString &what) { note(what); });
        const auto quit = app.onQuit;
        app.onQuit = [this, quit] {
            note(QStringLiteral("quit"));
            quit();
        };
        const auto close = form().onCloseRequest;
        form().onCloseRequest = [this, close] {
            note(QStringLiteral("close"));
            return close();
        };
    }

    VeltorineForm &form() { return *m_window; }
    const VeltorineForm &form() const { return *m_window; }
    const HelpDocument &openDocument() const { return m_window->doc(); }
    // An event as the channel hands it to the application object.
    void dispatchToViewer(platform::AppEvent &event) { m_started.app->dispatch(event); }
    QString posix(const QString &name) const { return m_folders.posix(name); }
    static QString pathText(const QString &name) { return ViewerFolders::pathText(name); }
    static QString preferencesFile() { return ViewerFolders::preferencesFile(); }

    // The document open now (its file's name), and " done" once `done` holds for it.
    QString state() const
    {
        const HelpDocument &d = m_window->doc();
        return ViewConst::ExtractFileName(d.fHelpFileName) + (m_done && m_done(d) ? QStringLiteral(" done") : QString());
    }
    void note(const QString &what) { log << what + QStringLiteral(" in ") + state(); }

    // The document in use as the operation leaves it; the log notes it as " done".
    void setDone(std::function<bool(const HelpDocument &)> done) { m_done = std::move(done); }

    // Starts the program with the road armed that the request comes by: the control file is
    // there at opening and the window's first tick has run its first version; the window
    // shows on the screen, and its Open tool's clicks are noted.
    void startFor(Request request)
    {
        if (request == Request::ControlFileLine)
            writeControl("VeltorineGetFile", 0);
        start();
        if (request == Request::ControlFileLine) {
            const QString open = pathText("Veltorine.vtrn");
            ASSERT_TRUE(waitFor([&] { return platform::clipboardText() == open; }, 3000)) << "the control file is not read";
        }
        if (request == Request::ClickOnOpen) {
            QWindow *shown = form().contentWidget()->windowHandle();
            ASSERT_TRUE(waitFor([shown] { return shown && shown->isExposed(); }));
            auto &palette = *form().find<TButtonPalette>(QStringLiteral("SpeedBtnPalette"));
            const auto click = palette.ToolClick;
            palette.ToolClick = [this, click](std::int32_t tool) {
                note(QStringLiteral("tool %1 clicked").arg(tool));
                click(tool);
            };
        }
    }

    // The request, the way it reaches the program.
    void deliver(Request request)
    {
        m_before = platform::deferredRequestCount();
        m_logged = log.size();
        const auto command = [](const QString &text) {
            return platform::AppEvent{"Help", "CMDS", {{platform::kDirectObject, platform::kTextType, text}}, {}};
        };
        const auto topic = [](const QString &text) {
            return platform::AppEvent{"Help", "TPID", {{platform::kDirectObject, platform::kTextType, text}}, {}};
        };
        switch (request) {
        case Request::OpenEvent:
            m_host.send(platform::openDocumentEvent(posix("Other.vtrn")));
            break;
        case Request::FileCommand:
            m_host.send(command(QStringLiteral("VeltorineFile:") + pathText("Other") + QStringLiteral("=Second")));
            break;
        case Request::TopicInOther:
            m_host.send(topic(pathText("Other.vtrn") + QStringLiteral("/Second")));
            break;
        case Request::TopicInSame:
            m_host.send(topic(m_inUse + QStringLiteral("/W500")));
            break;
        case Request::ReadParameterFile:
            // Only a read after this turn can know the new value.
            writeParameterFile("changed");
            m_host.send(command(QStringLiteral("VeltorineTopic:ReadParameterFile")));
            break;
        case Request::ControlFileLine:
            writeControl((pathText("Other") + QStringLiteral("/Second")).toLatin1(), 1000);
            break;
        case Request::ClickOnOpen:
            m_clickSeen = clickThroughTheServer(openToolPoint());
            break;
        case Request::WindowClose:
            QCoreApplication::postEvent(form().contentWidget()->windowHandle(), new QCloseEvent);
            break;
        case Request::MenuQuit:
            QCoreApplication::postEvent(form().contentWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, "q"));
            break;
        case Request::HostQuit:
            m_host.send(command(QStringLiteral("VeltorineWindow:Quit")));
            break;
        }
    }

    // Whether the program has the request: waiting in its queue (or served, which a row shows
    // as a fault), or, for a click, in the window system's queue.
    bool taken(Request request) const
    {
        if (request == Request::ClickOnOpen)
            return m_clickSeen;
        return platform::deferredRequestCount() > m_before || log.size() > m_logged;
    }

    // What the log notes when the request is served.
    static QString servedNote(Request request)
    {
        switch (request) {
        case Request::OpenEvent:
            return QStringLiteral("open Other.vtrn");
        case Request::FileCommand:
        case Request::ReadParameterFile:
        case Request::HostQuit:
            return QStringLiteral("CMDS");
        case Request::TopicInOther:
        case Request::TopicInSame:
            return QStringLiteral("TPID");
        case Request::ControlFileLine:
            return QString(); // seen by its effect only
        case Request::ClickOnOpen:
            return QStringLiteral("tool 5 clicked");
        case Request::WindowClose:
            return QStringLiteral("close");
        case Request::MenuQuit:
            return QStringLiteral("quit");
        }
        return {};
    }

    static bool switchesToOther(Request request)
    {
        return request == Request::OpenEvent || request == Request::FileCommand || request == Request::TopicInOther ||
               request == Request::ControlFileLine || request == Request::ClickOnOpen;
    }
    static bool endsTheProgram(Request request)
    {
        return request == Request::WindowClose || request == Request::MenuQuit || request == Request::HostQuit;
    }

    // Whether what the request asks for has happened.
    bool served(Request request) const
    {
        if (switchesToOther(request))
            return m_window->doc().fHelpFileName == pathText("Other.vtrn");
        if (endsTheProgram(request))
            return m_ended.has_value();
        if (request == Request::TopicInSame)
            return contentsTitle(*m_window).text() == QStringLiteral("Work 500");
        if (request == Request::ReadParameterFile)
            return parameterValue() == QStringLiteral("changed");
        return log.size() > m_logged;
    }

    // The parameter file a document names by kParameterFile, holding $$State$$ = value.
    static constexpr const char *kParameterFile = "Work.params";
    void writeParameterFile(const char *value)
    {
        QFile file(posix(QLatin1String(kParameterFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("$$State$$ = ") + value + '\n');
    }
    // The value of $$State$$ in the open document's parameters.
    QString parameterValue() const
    {
        QString value;
        GetParameterValue(m_window->doc(), QStringLiteral("$$State$$"), value);
        return value;
    }

    // A host's command, sent as the other requests are; its number for replyTo().
    int sendCommand(const QString &text)
    {
        return m_host.send(platform::AppEvent{"Help", "CMDS", {{platform::kDirectObject, platform::kTextType, text}}, {}});
    }
    std::optional<platform::EventReply> replyTo(int sent) { return m_host.reply(sent); }

    // The control file written with the modification time `at` ms after a fixed moment: the
    // test, not the file system's clock, tells the versions apart.
    void writeControl(const QByteArray &line, qint64 at)
    {
        QFile file(posix("VeltorineControlFile"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(line), line.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(1700000000000 + at), QFileDevice::FileModificationTime));
    }

    // A point of the control bar's Open tool, on the screen: the bar shows the tools the
    // document includes side by side.
    QPoint openToolPoint()
    {
        constexpr int kOpenTool = 5;
        constexpr int kToolSize = 23;
        auto &palette = *form().find<TButtonPalette>(QStringLiteral("SpeedBtnPalette"));
        int before = 0;
        for (int tool = 1; tool < kOpenTool; ++tool)
            before += palette.GetVisible(tool) ? 1 : 0;
        // Two points of the tool in turn: the pointer must move for each click, and a move to
        // where it already is would never end.
        static int clicks = 0;
        const int x = before * kToolSize + kToolSize / 2 + (clicks++ % 2 == 0 ? -3 : 3);
        return palette.widget()->mapToGlobal(QPoint(x, kToolSize / 2));
    }

    // A real click at the screen point, and true once the program holds it: a property change
    // made after the click reaches it, and the server keeps the order of what it sends.
    bool clickThroughTheServer(QPoint at)
    {
        QWidget *top = form().contentWidget();
        XClickFence fence(top->winId());
        return XDisplay::click(at) && fence.passed();
    }

    // Whether clicks can go through a real X server here.
    static bool realClicks()
    {
        return QGuiApplication::platformName() == QLatin1String("xcb") && XDisplay::available();
    }

    // What was served, and what was open then.
    QStringList log;
    // The path text of the document the operation works on, for a topic request into it.
    QString m_inUse;
    std::optional<int> m_ended;
    platform::ProgramEndScope m_end{[this](int code) {
        note(QStringLiteral("end %1").arg(code));
        m_ended = code;
    }};
    platform::BringToFrontScope m_front{[] {}};
    QByteArray m_otherBytes;

private:
    ViewerFolders m_folders;
    VeltorineForm *m_window = nullptr;
    StartedVeltorine m_started;
    HostProcesses m_host;
    std::function<bool(const HelpDocument &)> m_done;
    // The queue's length and the log's when the request went out.
    std::size_t m_before = 0;
    qsizetype m_logged = 0;
    bool m_clickSeen = false;
};
