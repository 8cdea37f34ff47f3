#pragma once

// The started program in this process with its real main window, and a large document whose
// read yields many times: for requests that reach the window while a document is read.
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"
#include "platform/yield.h"
#include "tests/app/in_process_viewer.h"
#include "tests/app/viewer_folders.h"
#include "tests/app/topic_documents.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline constexpr int kLargeTopics = 1000;

inline QByteArray fileBytes(const QString &posixPath)
{
    QFile file(posixPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The started program in this process, with its real main window, on an application folder
// holding the default document (three topics), Large.vtrn (a thousand topics of five keywords
// each, so its read yields many times) and Other.vtrn ("Welcome", "Second Topic").
class ReadingViewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folders.enter());

        ASSERT_TRUE(writeDocument(pathText("Veltorine.vtrn"), numberedTopics("Start ", 3)));
        std::vector<TestTopic> large = numberedTopics("Large ", kLargeTopics);
        for (std::size_t i = 0; i < large.size(); ++i)
            for (int k = 1; k <= 5; ++k)
                large[i].keywords << QStringLiteral("keyword %1 of %2").arg(k).arg(i + 1);
        ASSERT_TRUE(writeDocument(pathText("Large.vtrn"), large));
        ASSERT_TRUE(writeDocument(pathText("Other.vtrn"), {{"Welcome", {}, {}, "Contents"},
                                                           {"Second Topic", {}, {}, "Second"}}));

        m_started = startInProcess({}, m_window);
        ASSERT_FALSE(m_started.exitCode);
        ASSERT_TRUE(m_window);
    }
    void TearDown() override
    {
        m_started = {};
        m_folders.leave();
    }

    static QString preferencesFile() { return ViewerFolders::preferencesFile(); }
    QString posix(const QString &name) const { return m_folders.posix(name); }
    static QString pathText(const QString &name) { return ViewerFolders::pathText(name); }

    VeltorineForm &form() { return *m_window; }

    static void runEventsUntil(const std::function<bool()> &done, int ms = 30000)
    {
        for (QDeadlineTimer deadline(ms); !done() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Opens Large.vtrn as a host's open-document event does and runs the events until `done`.
    // `during` runs once, in the first turn that finds the read under way (a yield turn every
    // 256 calls of the read, however fast the machine). True when it ran.
    bool readLarge(const std::function<void()> &during, const std::function<bool()> &done, int ms = 30000)
    {
        const platform::YieldClockScope clock(15);
        bool ran = false;
        QTimer turns;
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const HelpDocument &d = form().doc();
            if (ran || d.fHelpFileName != pathText("Large.vtrn") || d.fTopicTitle[1] != QStringLiteral("Large 1"))
                return;
            ran = true;
            during();
        });
        turns.start();
        platform::AppEvent open = platform::openDocumentEvent(posix("Large.vtrn"));
        m_started.app->dispatch(open);
        runEventsUntil(done, ms);
        turns.stop();
        return ran;
    }

    // What the open document is when a request is served, and whether Large.vtrn is whole then.
    QString openDocumentNow()
    {
        const HelpDocument &d = form().doc();
        QString state = ViewConst::ExtractFileName(d.fHelpFileName);
        if (d.fHelpFileName == pathText("Large.vtrn"))
            state += d.fTopicCount == kLargeTopics && d.fTopicTitle[kLargeTopics] == QStringLiteral("Large %1").arg(kLargeTopics) &&
                             d.fTopicKeywords[kLargeTopics][5] == QStringLiteral("keyword 5 of %1").arg(kLargeTopics)
                         ? QStringLiteral(" whole")
                         : QStringLiteral(" half read");
        return state;
    }

    ViewerFolders m_folders;
    platform::BringToFrontScope m_front{[] {}};
    VeltorineForm *m_window = nullptr;
    StartedVeltorine m_started;
};
