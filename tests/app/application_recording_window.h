/*
 * Stands in for the main window in tests of the application around it. Each request is written as
 * one line to a list the test owns, and the few calls that need a result return fixed values, so a
 * test can compare the whole sequence of calls.
 */
#pragma once

#include "app/application_main_window.h"
#include "platform/canvas.h"
#include "platform/window.h"

#include <QStringList>
#include <memory>

// A main window that remembers each call as a line ("DoCommand VeltorineGetFile") and shows nothing
// but an empty canvas.
class ApplicationRecordingWindow : public ApplicationMainWindow
{
public:
    explicit ApplicationRecordingWindow(QStringList &calls) : m_calls(calls) {}

    void Event_Open(const QString &namedDocument) override
    {
        m_calls << (namedDocument.isEmpty() ? QStringLiteral("Event_Open") : QStringLiteral("Event_Open ") + namedDocument);
    }
    void OpenHelpAndOrGotoTopic(const QString &pathAndTopic) override
    {
        m_calls << QStringLiteral("OpenHelpAndOrGotoTopic ") + pathAndTopic;
    }
    void openHelpAsLink(const QString &pathAndTopic) override
    {
        m_calls << QStringLiteral("openHelpAsLink ") + pathAndTopic;
    }
    QString DoCommand(const QString &text) override
    {
        m_calls << QStringLiteral("DoCommand ") + text;
        // Text starting with "ASK" gets an answer, so a test can follow a reply back to its
        // sender; other text gets an empty one.
        return text.startsWith(QStringLiteral("ASK")) ? QStringLiteral("answer to ") + text : QString();
    }
    void DoAboutDlg() override { m_calls << QStringLiteral("DoAboutDlg"); }
    QString helpFileName() const override { return QStringLiteral("Disk:Help:Guide.vtrn"); }
    void showAtStart() override
    {
        m_calls << QStringLiteral("show");
        m_window.show();
    }
    void closeAsUser() override { m_calls << QStringLiteral("close"); }
    platform::Window &window() override { return m_window; }
    platform::Canvas &firstTopicCanvas() override { return m_canvas; }
    QString firstTopicTitle() const override { return QString(); }

private:
    // Held by reference: the list must outlive this window.
    QStringList &m_calls;
    platform::Window m_window{platform::Window::Frame::Document, QStringLiteral("Main"), 300, 200};
    // Made by m_window, so it must stay declared after it; members are initialized in order of
    // declaration.
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>(QStringLiteral("Topic"), 0, 0, 300, 200);
};
