/*
 * Gives each test a viewer session under one temporary root. Setup makes the folders, links the
 * executable, writes the documents and changes the test process's own environment, which the
 * programs started afterwards inherit. Directly started viewers are kept as QProcess objects,
 * launched ones only as process numbers, and teardown ends both kinds before it puts the saved
 * environment back. The waits share one polling loop that keeps Qt events flowing, so objects in
 * the test can work while it waits.
 */
#include "viewer_session.h"

#include "actions/action_slots.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/event_channel.h"
#include "platform/folder_item.h"
#include "tests/app/topic_documents.h"
#include "tests/e2e/program_folders.h"
#include "tools/probelark/probelark_app.h"
#include "tools/probelark/viewer_channel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>

namespace {

constexpr int kEndWaitMs = 10000;

void writeSessionDocument(const QString &pathText, const std::vector<TestTopic> &topics,
                          const std::function<void(HelpDocument &)> &more = {})
{
    EXPECT_TRUE(writeDocument(pathText, topics, more)) << pathText.toStdString();
}

// The first field of /proc/<pid>/stat after the program name: the process state.
std::optional<char> processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or parentheses, so the
    // last ") " marks its end: in "12 (a) b) S 1" that is index 8, and the state S is at 10.
    const qsizetype close = line.lastIndexOf(") ");
    if (close < 0 || close + 2 >= line.size())
        return std::nullopt;
    return line.at(close + 2);
}

} // namespace

void ViewerSession::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    ASSERT_TRUE(makeProgramFolders(QDir(m_root.path())));
    // The name the tester's "VeltorineRT.app" stands for on this platform.
    ASSERT_TRUE(QFile::link(QStringLiteral(VELTORINE_PROGRAM),
                            posix(QStringLiteral("app/") + ViewerChannel::kViewerExecutable)));
    // Needs the app folder made above, since both documents are written into it.
    writeDocuments();

    setEnvironment("XDG_RUNTIME_DIR", posix(QStringLiteral("runtime")));
    setEnvironment("XDG_CONFIG_HOME", posix(QStringLiteral("config")));
    setEnvironment("VELTORINE_APP_FOLDER", posix(QStringLiteral("app")));
    setEnvironment("VELTORINE_ANSWER_BOXES_WITH_DEFAULT", QStringLiteral("1"));
    // The test process's own end of the channel has to use the same folder as the viewer's, or the
    // two would not meet.
    platform::setEventChannelFolder(posix(QStringLiteral("runtime")));
}

QProcess &ViewerSession::startViewer(const QStringList &arguments, bool boxesAnswered, int descriptorLimit)
{
    auto process = std::make_unique<QProcess>();
    if (descriptorLimit > 0)
        process->setChildProcessModifier([descriptorLimit] {
            // Runs in the child between fork and exec, so the test keeps its own limit. Reading
            // the current values first leaves the hard limit as it was; only the soft one changes.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = rlim_t(descriptorLimit);
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
    if (!boxesAnswered) {
        // A copy is edited, so viewers started later still inherit the variable from the test
        // process.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("VELTORINE_ANSWER_BOXES_WITH_DEFAULT"));
        process->setProcessEnvironment(environment);
    }
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral(VELTORINE_PROGRAM), arguments);
    EXPECT_TRUE(process->waitForStarted(10000)) << process->errorString().toStdString();
    // The vector owns the process through a pointer, so the returned reference stays valid when a
    // later start makes the vector grow.
    m_processes.push_back(std::move(process));
    return *m_processes.back();
}

void ViewerSession::TearDown()
{
    for (const std::unique_ptr<QProcess> &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // Launched programs are detached and have no QProcess to end them, so they are signalled by
    // number and then polled until gone.
    for (const qint64 pid : m_launched) {
        if (isRunning(pid))
            ::kill(pid_t(pid), SIGKILL);
        EXPECT_TRUE(waitUntilEnded(pid)) << "process " << pid << " still runs";
    }
    platform::setEventChannelFolder(QString());
    // Newest first: if a name was set twice, its earliest saved value is put back last and wins. A
    // variable that did not exist before is removed, not left empty.
    for (auto it = m_savedEnvironment.crbegin(); it != m_savedEnvironment.crend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

QString ViewerSession::posix(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }

QString ViewerSession::pathText(const QString &relative) const
{
    return platform::FolderItem::fromPosixPath(posix(relative)).pathText();
}

bool ViewerSession::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // One last check after the deadline catches a condition met during the final round of
        // events. The deadline does not interrupt a condition that is itself slow, and a false one
        // with a timeout of 0 is asked twice.
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

bool ViewerSession::viewerServes() const { return platform::isProgramRunning(ViewerChannel::ViewerSignature(), 500); }

bool ViewerSession::waitUntilViewerServes()
{
    return waitUntil([this] { return viewerServes(); });
}

// Running, and started in this session (a process number is not reused that soon, but a
// foreign process is never the one to kill).
bool ViewerSession::isRunning(qint64 pid) const
{
    const std::optional<char> state = processState(pid);
    // A zombie has already ended and only waits to be reaped; counting it as running would make
    // waitUntilEnded use up its whole time.
    if (!state || *state == 'Z' || *state == 'X')
        return false;
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environment.open(QIODevice::ReadOnly))
        return false;
    // The environ file holds NAME=value entries separated by zero bytes. The runtime folder lies
    // in this session's own temporary root, so a whole matching entry marks a process of this
    // session.
    const QByteArray ours = "XDG_RUNTIME_DIR=" + QFile::encodeName(posix(QStringLiteral("runtime")));
    return environment.readAll().split('\0').contains(ours);
}

bool ViewerSession::waitUntilEnded(qint64 pid)
{
    return waitUntil([this, pid] { return !isRunning(pid); }, kEndWaitMs);
}

std::optional<QString> ViewerSession::viewerCommand(const QString &command)
{
    const platform::AppEvent event{
        QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, command}}, {}};
    const platform::SendResult sent = platform::sendAppEvent(ViewerChannel::ViewerSignature(), event, kWaitMs);
    // An empty string is a successful reply without text, so callers must tell it from nullopt,
    // which stands for no reply or a refused command.
    if (sent.status != platform::SendStatus::Replied || !sent.reply.ok)
        return std::nullopt;
    return sent.reply.text;
}

void ViewerSession::setEnvironment(const char *name, const QString &value)
{
    // Saved before the change; nullopt records that the variable was unset, as distinct from set
    // but empty.
    m_savedEnvironment.append(
        {QByteArray(name), qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt});
    qputenv(name, QFile::encodeName(value));
}

void ViewerSession::writeDocuments()
{
    writeSessionDocument(pathText(QStringLiteral("app/Veltorine.vtrn")),
                         {{QStringLiteral("Contents"), {}, {}, QStringLiteral("Contents")},
                          {QStringLiteral("Starting Out"), {}, {}, QStringLiteral("Starting")},
                          {QStringLiteral("Main Window"), {}, {}, QStringLiteral("MainWindow")}},
                         [](HelpDocument &doc) {
                             // Topics and actions are counted from 1, so this is the body of
                             // "Contents", and the 1 after the slashes refers to the action filled
                             // in below.
                             doc.fTopicBody[1] =
                                 QStringLiteral("Click %A[here to greet the tester//1] and look at its window.");
                             doc.fActionCount = 1;
                             doc.fActionTitle[1] = QStringLiteral("Greet the tester");
                             doc.fActionMacOSXAction[1] = ActionKind::AppleEvent;
                             // Event class, event ID, receiver's signature and text, in that
                             // order; the tester shows the class, ID and text.
                             doc.fActionMacOSXEdit1[1] = QStringLiteral("Test");
                             doc.fActionMacOSXEdit2[1] = QStringLiteral("Ping");
                             doc.fActionMacOSXEdit3[1] = ProbelarkApp::TesterSignature();
                             doc.fActionMacOSXEdit4[1] = QStringLiteral("Hello from the viewer");
                         });
    writeSessionDocument(pathText(QStringLiteral("app/Other.vtrn")),
                         {{QStringLiteral("Welcome"), {}, {}, QStringLiteral("Contents")},
                          {QStringLiteral("Second Topic"), {}, {}, QStringLiteral("Second")}});
}

// As the platform launches, and the process kept in the record.
bool ViewerSession::launch(const QString &applicationPosixPath, const QStringList &documentPosixPaths)
{
    const QString executable = platform::applicationExecutable(applicationPosixPath);
    if (executable.isEmpty())
        return false;
    qint64 pid = 0;
    if (!QProcess::startDetached(executable, documentPosixPaths, QFileInfo(executable).absolutePath(), &pid))
        return false;
    // Recorded before the wait, so teardown finds the process even if it never serves.
    m_launched << pid;
    // A program that ends early stops the wait at once instead of using up the full time. The
    // outcome is ignored: true means started, not serving.
    if (m_launchWaitsUntilServing)
        waitUntil([this, pid] { return !isRunning(pid) || viewerServes(); });
    return true;
}
