// The veltorine program started as a user starts it, offscreen: what its command line names,
// and what a second start does with the documents it names while a copy runs.
#include "tests/app/viewer_processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

platform::AppEvent command(const QString &text)
{
    return {QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, text}}, {}};
}

// A user's own runtime, preferences and application folders, the sample document the default
// document, and a working folder to start the program in.
class CommandLine : public ViewerProcesses
{
protected:
    void SetUp() override
    {
        ViewerProcesses::SetUp();
        for (const char *folder : {"work", "work/Folder"})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QString::fromLatin1(folder)));
    }

    QStringList workEntries() const
    {
        return QDir(path("work")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Started in the working folder; its boxes are answered with their default button. Its
    // arguments pass through a shell, byte for byte.
    QProcess &launch(const QList<QByteArray> &arguments)
    {
        QProcess *process = &newProcess();
        QProcessEnvironment env = process->processEnvironment();
        env.insert("VELTORINE_ANSWER_BOXES_WITH_DEFAULT", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(path("work"));
        QString script = QStringLiteral("exec \"$0\"");
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString file = path(QStringLiteral("argument%1").arg(m_arguments++));
            QFile bytes(file);
            EXPECT_TRUE(bytes.open(QIODevice::WriteOnly));
            bytes.write(arguments[i]);
            bytes.close();
            script += QStringLiteral(" \"$(cat '%1')\"").arg(file);
        }
        process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(VELTORINE_PROGRAM)});
        EXPECT_TRUE(process->waitForStarted(10000)) << process->errorString().toStdString();
        return *process;
    }

    // The document the running copy has open, as it tells a host.
    QString openDocument()
    {
        const platform::SendResult sent = platform::sendAppEvent(VeltorineCreatorCode(), command("VeltorineGetFile"));
        return sent.status == platform::SendStatus::Replied ? sent.reply.text : QStringLiteral("<no reply>");
    }
    static QString pathTextOf(const QString &posix) { return posix.mid(1).replace(u'/', u':'); }

    int m_arguments = 0;
};

struct RefusedCase
{
    const char *name;
    QByteArray argument;
    QByteArray said;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class RefusedArgument : public CommandLine, public ::testing::WithParamInterface<RefusedCase>
{
};

// Nothing that begins with "-" is a document, nor is a name the system's encoding cannot read:
// the program says so and ends with code 2 before any window, making nothing.
TEST_P(RefusedArgument, EndsTheProgramWithCodeTwo)
{
    QProcess &program = launch({QByteArray("Notes.vtrn"), GetParam().argument});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError(), GetParam().said + '\n');
    EXPECT_EQ(workEntries(), QStringList{"Folder"});
    EXPECT_FALSE(QFile::exists(path("app/VeltorineControlFile")));
    EXPECT_FALSE(platform::isProgramRunning(VeltorineCreatorCode()));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedArgument,
    ::testing::Values(RefusedCase{"LongOption", "--help", "veltorine: unknown option --help"},
                      RefusedCase{"ShortOption", "-x", "veltorine: unknown option -x"},
                      RefusedCase{"Dash", "-", "veltorine: unknown option -"},
                      RefusedCase{"NotInTheEncoding", "Caf\xe9.vtrn",
                                  "veltorine: not a file name in this system's encoding: Caf\xe9.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

// A missing document named on the command line is not made: the program starts on its usual
// first document.
TEST_F(CommandLine, AMissingDocumentIsNotMadeAndTheUsualDocumentOpens)
{
    QProcess &program = launch({QByteArray("Missing.vtrn")});
    ASSERT_TRUE(waitUntilServing(program));
    EXPECT_EQ(openDocument(), pathTextOf(path("app/Veltorine.vtrn")));
    EXPECT_EQ(workEntries(), QStringList{"Folder"});
}

// A second start hands its documents to the running copy. What the copy cannot open, and a
// missing document the copy would make, end the second start with code 1 and the reason.
TEST_F(CommandLine, ASecondStartSaysWhyADocumentWasNotOpenedAndEndsWithCodeOne)
{
    QFile::copy(VELTORINE_SAMPLE_DOCUMENT, path("work/Other.vtrn"));
    QProcess &first = launch({});
    ASSERT_TRUE(waitUntilServing(first));

    QProcess &folder = launch({QByteArray("Folder")});
    ASSERT_TRUE(folder.waitForFinished(20000));
    EXPECT_EQ(folder.exitCode(), 1);
    EXPECT_EQ(folder.readAllStandardError(),
              QByteArray("veltorine: a folder is not a document: ") + QFile::encodeName(path("work/Folder")) + '\n');

    QProcess &missing = launch({QByteArray("Missing.vtrn")});
    ASSERT_TRUE(missing.waitForFinished(20000));
    EXPECT_EQ(missing.exitCode(), 1);
    EXPECT_EQ(missing.readAllStandardError(), QByteArray("veltorine: FILE NOT FOUND.  Unable to locate file: ") +
                                                  QFile::encodeName(path("work/Missing.vtrn")) + '\n');

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(openDocument(), pathTextOf(path("app/Veltorine.vtrn")));
    EXPECT_EQ(workEntries(), (QStringList{"Folder", "Other.vtrn"}));
    EXPECT_TRUE(QDir(path("work/Folder")).isEmpty());

    // A document that is there is handed over and opened.
    QProcess &other = launch({QByteArray("Other.vtrn")});
    ASSERT_TRUE(other.waitForFinished(20000));
    EXPECT_EQ(other.exitCode(), 0);
    QDeadlineTimer deadline(10000);
    while (openDocument() != pathTextOf(path("work/Other.vtrn")) && !deadline.hasExpired())
        first.waitForFinished(100);
    EXPECT_EQ(openDocument(), pathTextOf(path("work/Other.vtrn")));
}

} // namespace
