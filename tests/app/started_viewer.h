#pragma once

#include "actions/action_slots.h"
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel.h"
#include "platform/modal.h"
#include "tests/app/in_process_viewer.h"
#include "tests/app/topic_documents.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The viewer as its program starts it, in this process: the application object serving the
// real channel and the real main window, on the default document of an application folder of
// the test's own. That document, "Veltorine.vtrn", has the topics "Contents" (ID Contents),
// whose body holds a link to action 1, and "Start" (ID Start); "Other.vtrn" beside it has "Welcome" (ID
// Contents) and "Second" (ID Second); "victim.txt" is a file of the user's that no road may
// touch. Every box is answered with OK and its text kept.
class StartedViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("channels")));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("app")));
        m_ownAppFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_folder.filePath(QStringLiteral("app")));
        platform::setPreferencesFolder(m_folder.filePath(QStringLiteral("preferences")));
        platform::setEventChannelFolder(m_folder.filePath(QStringLiteral("channels")));

        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Contents"), {}, {}, QStringLiteral("Contents")},
                                   {QStringLiteral("Start"), {}, {}, QStringLiteral("Start")}},
                                  [this](HelpDocument &d) {
                                      d.fTopicBody[1] = QStringLiteral("Press %A[here//1] to run it.");
                                      craftAction(d);
                                  }));
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Other.vtrn")),
                                  {{QStringLiteral("Welcome"), {}, {}, QStringLiteral("Contents")},
                                   {QStringLiteral("Second"), {}, {}, QStringLiteral("Second")}}));
        QFile victim(posix(QStringLiteral("victim.txt")));
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write(kVictimBytes);
        victim.close();
    }

    void TearDown() override
    {
        // The window's fields lose the focus while its pages are still there to hear it, as
        // they do when the program closes it.
        if (m_window)
            m_window->hide();
        m_started = {};
        platform::setEventChannelFolder(QString());
        platform::setPreferencesFolder(QString());
        platform::setApplicationFolder(m_ownAppFolder);
    }

    // The action a document sets up for itself; none by default.
    virtual void craftAction(HelpDocument &) {}

public:
    // Starts the program with nothing on its command line; false when it did not start.
    bool start()
    {
        m_started = startInProcess({}, m_window);
        return !m_started.exitCode && m_window && platform::isProgramRunning(VeltorineCreatorCode());
    }

    VeltorineForm &form() { return *m_window; }

    // A name inside the application folder, as a POSIX path and as a path text.
    QString posix(const QString &name) const { return m_folder.filePath(QStringLiteral("app/") + name); }
    QString pathText(const QString &name) const { return platform::pathTextOfPosixPath(posix(name)); }

    QStringList appFolderEntries() const
    {
        return QDir(m_folder.filePath(QStringLiteral("app"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray victimBytes() const
    {
        QFile file(posix(QStringLiteral("victim.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The opens that open-document events deferred, run from the event loop.
    static bool deferredOpensRan()
    {
        return waitFor([] { return platform::deferredRequestCount() == 0; });
    }

    static inline const QByteArray kVictimBytes = QByteArrayLiteral("the user's own notes\n");

    QStringList boxes;
    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        boxes << run.text();
        if (!run.press(QStringLiteral("OK")))
            run.cancel();
    }};
    QTemporaryDir m_folder;
    QString m_ownAppFolder;
    StartedVeltorine m_started;
    VeltorineForm *m_window = nullptr;
};
