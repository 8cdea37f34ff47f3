#pragma once

#include "platform/launch.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

// A user's session in which the viewer runs as a program of its own, started the way hosts
// start it: private runtime (where the channels are), preferences and application folders.
// The application folder holds the viewer's executable under the name the tester launches
// and two documents the program's own writer made:
//   Veltorine.vtrn (the default document): "Contents" (ID Contents) with an action link that
//     sends the event Test/Ping, "Hello from the viewer", to the tester's signature;
//     "Starting Out" (ID Starting); "Main Window" (ID MainWindow).
//   Other.vtrn: "Welcome" (ID Contents); "Second Topic" (ID Second).
// The programs the test starts inherit an environment that points them at these folders and
// answers the viewer's boxes with their default button. Launches are real, and recorded;
// whatever is still running at the end is killed.
class ViewerSession : public ::testing::Test
{
protected:
    static constexpr int kWaitMs = 30000;

    void SetUp() override;
    void TearDown() override;

    // A name inside the session's root folder ("app/Other.vtrn"), as a POSIX path and as the
    // program's path text.
    QString posix(const QString &relative) const;
    QString pathText(const QString &relative) const;

    // Runs the event loop until the condition holds or the time is up; the condition's last answer.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kWaitMs);

    bool viewerServes() const;
    bool waitUntilViewerServes();
    // The processes launched so far, in order.
    const QList<qint64> &launched() const { return m_launched; }
    bool isRunning(qint64 pid) const;
    bool waitUntilEnded(qint64 pid);
    // The reply to a command the test sends itself; none when the viewer did not answer.
    std::optional<QString> viewerCommand(const QString &command);

    // A launch returns once the program it started serves the channel or has ended. The wait
    // a host gives a starting program is a guess that a loaded machine can miss.
    bool m_launchWaitsUntilServing = false;

    // The viewer started directly, as a user starts it, its output passed through; killed at
    // the end when it still runs. Unless `boxesAnswered`, its boxes wait for the user. A
    // `descriptorLimit` other than 0 is the most files it may have open.
    QProcess &startViewer(const QStringList &arguments, bool boxesAnswered = true, int descriptorLimit = 0);
    // Those started so far, in order.
    std::vector<std::unique_ptr<QProcess>> m_processes;

private:
    void setEnvironment(const char *name, const QString &value);
    void writeDocuments();
    bool launch(const QString &applicationPosixPath, const QStringList &documentPosixPaths);

    QTemporaryDir m_root;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_savedEnvironment;
    QList<qint64> m_launched;
    platform::LauncherScope m_launcher{
        [this](const QString &application, const QStringList &documents) { return launch(application, documents); }};
};
