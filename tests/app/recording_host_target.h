#pragma once

#include "app/control_file.h"
#include "app/host_commands.h"
#include "platform/window.h"

#include <QString>
#include <QStringList>

// The main window's stand-in for the host commands and the control file: each call is kept
// as a line ("GotoTopicID Intro", "closeAsUser", "ForceReadParameterFile", "DoCommand <text>"),
// the window is a plain one, and the selected title is what the test sets.
class RecordingHostTarget : public HostCommandTarget, public ControlFileTarget
{
public:
    platform::Window &window() override { return m_window; }
    void closeAsUser() override { calls << QStringLiteral("closeAsUser"); }
    void GotoTopicID(const QString &topicID) override { calls << QStringLiteral("GotoTopicID ") + topicID; }
    void ForceReadParameterFile() override { calls << QStringLiteral("ForceReadParameterFile"); }
    QString selectedTopicTitle() const override { return selectedTitle; }
    QString DoCommand(const QString &command) override
    {
        calls << QStringLiteral("DoCommand ") + command;
        return QStringLiteral("reply to ") + command;
    }

    QStringList calls;
    QString selectedTitle;

private:
    platform::Window m_window{platform::Window::Frame::Document, QStringLiteral("Main"), 300, 200};
};
