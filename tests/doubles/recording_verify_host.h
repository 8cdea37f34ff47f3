#pragma once

#include "conditions/verify_host.h"
#include "document/echo_document_host.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class HelpDocument;

// The verify host without a main window: stores nothing, and remembers every request as a
// line ("SaveTopic", "setVerifyEnabled 0", "setWaitCursor 1", "reloadEditTopic"), in order.
class RecordingVerifyHost : public VerifyHost, public EchoDocumentHost
{
public:
    explicit RecordingVerifyHost(HelpDocument &doc) : m_doc(doc) {}

    HelpDocument &verifyDocument() override { return m_doc; }
    DocumentHost &verifyDocumentHost() override { return *this; }
    void setVerifyEnabled(bool enabled) override { record(QStringLiteral("setVerifyEnabled %1").arg(int(enabled))); }
    void setWaitCursor(bool wait) override { record(QStringLiteral("setWaitCursor %1").arg(int(wait))); }
    std::int32_t verifiedEditTopic() const override { return editTopic; }
    void reloadEditTopic() override { record(QStringLiteral("reloadEditTopic")); }

    void SaveTopic(HelpDocument &) override
    {
        record(QStringLiteral("SaveTopic"));
        if (duringRun)
            duringRun();
    }
    void SaveGlobalTopicLinks(HelpDocument &) override { record(QStringLiteral("SaveGlobalTopicLinks")); }
    void LoadGlobalTopicLinks(HelpDocument &) override { record(QStringLiteral("LoadGlobalTopicLinks")); }

    std::int32_t editTopic = 0;
    QStringList requests;
    // Called while a run goes on (when the edited topic is stored), as an event at a yield.
    std::function<void()> duringRun;

private:
    void record(const QString &line) { requests << line; }
    HelpDocument &m_doc;
};
