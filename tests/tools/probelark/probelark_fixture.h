#pragma once

#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/edit_field.h"
#include "platform/event_channel.h"
#include "platform/launch.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/system_timing.h"
#include "platform/tab_panel.h"
#include "tests/support/temp_volume.h"
#include "tools/probelark/probelark.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A stand-in for the viewer, serving its channel in the test's own folder of channels: it
// keeps each event as one line and answers a command with "answer to " and the command.
class FakeViewer
{
public:
    FakeViewer() : m_server(QStringLiteral("vtrn"))
    {
        m_server.onEvent = [this](platform::AppEvent &event) {
            QString line = event.eventClass + u'/' + event.eventID;
            for (const platform::AppEventParameter &p : event.parameters)
                line += u' ' + p.keyword + u' ' + p.type + u' ' + p.value;
            events << line;
            if (event.is(QStringLiteral("Help"), QStringLiteral("CMDS")))
                event.replyString = QStringLiteral("answer to ") + event.parameter(platform::kDirectObject);
            if (onEvent)
                onEvent();
        };
        EXPECT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
    }

    QStringList events;
    std::function<void()> onEvent;

private:
    platform::EventChannelServer m_server;
};

// The tester's window in the folder Disk:Tester: of a volume "Disk", its channels in a folder of the test's own (no
// viewer serves there unless a test starts one), launches recorded instead of made, boxes
// answered with OK and kept, the end of the program recorded.
class ProbelarkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_channels.isValid());
        platform::setEventChannelFolder(m_channels.path());
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/Tester")));
        m_previousAppFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_volume.posix(QStringLiteral("Disk/Tester")));
        m_window = std::make_unique<Probelark>();
        m_window->open();
    }
    void TearDown() override
    {
        m_window.reset();
        platform::setEventChannelFolder(QString());
        platform::setApplicationFolder(m_previousAppFolder);
    }

    Probelark &window() { return *m_window; }

    // The POSIX path of a name in the folder that holds the tester, Disk:Tester:.
    QString besideTester(const QString &name) const { return m_volume.posix(QStringLiteral("Disk/Tester/") + name); }

    QTemporaryDir m_channels;
    TempVolume m_volume;
    QStringList m_launched;
    platform::LauncherScope m_launcher{[this](const QString &application, const QStringList &documents) {
        m_launched << application + (documents.isEmpty() ? QString() : u' ' + documents.join(u' '));
        return m_launchSucceeds;
    }};
    bool m_launchSucceeds = true;
    QStringList m_boxes;
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        m_boxes << run.text();
        if (!run.press(QStringLiteral("OK")))
            run.cancel();
    }};
    QList<int> m_ends;
    platform::ProgramEndScope m_end{[this](int code) { m_ends << code; }};

private:
    QString m_previousAppFolder;
    std::unique_ptr<Probelark> m_window;
};
