#pragma once

#include "action_setup.h"

#include "actions/action_runner.h"
#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"
#include "tests/doubles/recording_action_host.h"
#include "tests/support/answered_boxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Actions run on a document of three topics (Contents, Start, and Secret, which its
// conditions hide) with the parameter file of ActionFiles, through a host that records what
// it is asked and shows nothing. The application folder and the event channels are folders
// of the test's own; every box is answered and kept.
class ActionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main window's start-up would have set the program's line break.
        ViewConst::gCR = QStringLiteral("\r");
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_channels.isValid());
        platform::setApplicationFolder(m_folder.path());
        platform::setEventChannelFolder(m_channels.path());
        m_files.write();

        HelpDocument &d = *m_doc;
        d.fHelpFileName = ViewConst::GetApplicationPath() + QStringLiteral("Main.vtrn");
        const QString titles[] = {QStringLiteral("Contents"), QStringLiteral("Start"), QStringLiteral("Secret")};
        d.fTopicCount = 3;
        for (std::int32_t t = 1; t <= 3; ++t) {
            d.fTopicTitle[t] = titles[t - 1];
            d.fTopicState[t] = t != 3;
        }
        d.fParameterFile = QStringLiteral("Veltorine.prm");
        ReadParameterFile(d);
    }

    void TearDown() override
    {
        platform::setEventChannelFolder(QString());
        platform::setApplicationFolder(QString());
    }

    QString posix(const QString &name) const { return m_folder.filePath(name); }
    QString expand(const QString &text) const { return m_files.expand(text); }
    void setAction(std::int32_t n, std::int32_t kind, const QString &e1, const QString &e2 = {}, const QString &e3 = {},
                   const QString &e4 = {})
    {
        ::setAction(*m_doc, n, kind, e1, e2, e3, e4);
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_channels;
    ActionFiles m_files{m_folder.path()};
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    RecordingActionHost m_host{*m_doc};
    ActionRunner m_runner{m_host};
    AnsweredBoxes m_boxes;
};
