#pragma once

#include "app/application_start.h"
#include "platform/event_channel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The veltorine program started as separate processes in a user's own runtime, preferences and
// application folders, the sample document the default document. The processes still running
// at the end are killed.
class ViewerProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        ASSERT_TRUE(root.mkdir("runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        ASSERT_TRUE(root.mkpath("config"));
        ASSERT_TRUE(root.mkpath("app"));
        ASSERT_TRUE(QFile::copy(VELTORINE_SAMPLE_DOCUMENT, path("app/Veltorine.vtrn")));
        platform::setEventChannelFolder(path("runtime"));
    }
    void TearDown() override
    {
        for (QProcess *process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
            delete process;
        }
        platform::setEventChannelFolder(QString());
    }

    QString path(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }

    // A process to start, kept for the clean-up, with the folders in its environment.
    QProcess &newProcess()
    {
        auto *process = new QProcess;
        m_processes << process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("VELTORINE_APP_FOLDER", path("app"));
        process->setProcessEnvironment(env);
        return *process;
    }

    // Waits until the program serves its channel; false when it ended or the time ran out.
    static bool waitUntilServing(QProcess &process)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            if (platform::isProgramRunning(VeltorineCreatorCode(), 500))
                return true;
            process.waitForFinished(100);
        }
        return false;
    }

    QTemporaryDir m_root;
    QList<QProcess *> m_processes;
};
