#pragma once

#include "actions/action_host.h"

#include <QString>
#include <vector>

class HelpDocument;

// The action host without a window: every request is remembered as a line
// ("showIndexTopic Start"), in order, on the document it was given. An external target opens
// nothing: it leaves its title, as a successful opening does, unless openSucceeds is false.
class RecordingActionHost : public ActionHost
{
public:
    explicit RecordingActionHost(HelpDocument &doc) : m_doc(doc) {}

    HelpDocument &actionDocument() override { return m_doc; }
    ViewHost::Page actionPage() const override { return page; }
    bool openExternalTopic(ViewHost::Page from, QString &target) override
    {
        record(QStringLiteral("openExternalTopic %1 ").arg(pageName(from)) + target);
        if (openSucceeds)
            target = target.mid(target.indexOf(QLatin1Char(']')) + 1);
        return openSucceeds;
    }
    void selectContentsTopic(const QString &title) override { record(QStringLiteral("selectContentsTopic ") + title); }
    void showIndexTopic(const QString &title) override { record(QStringLiteral("showIndexTopic ") + title); }

    ViewHost::Page page = ViewHost::Page::Contents;
    bool openSucceeds = true;
    std::vector<QString> requests;

private:
    static QString pageName(ViewHost::Page p)
    {
        return p == ViewHost::Page::Contents ? QStringLiteral("Contents") : QStringLiteral("Index");
    }
    void record(const QString &line) { requests.push_back(line); }
    HelpDocument &m_doc;
};
