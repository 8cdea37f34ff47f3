#pragma once

#include "view/view_host.h"

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// What running an action needs of the main window: the open document, the page the click
// came from, and the roads by which a Topic action shows its topic. The main window
// implements it; tests use RecordingActionHost, which remembers each request and shows
// nothing.
class ActionHost
{
public:
    virtual ~ActionHost() = default;

    // The open document. An action that opens another document replaces it, so it is asked
    // for again after every opening.
    virtual HelpDocument &actionDocument() = 0;
    // The page whose topic view the action runs from: Contents, else Index.
    virtual ViewHost::Page actionPage() const = 0;

    // Opens the document of an external target "[file]title" as a link on the page does, the
    // open document written first where it may be, and leaves the title in target. False when
    // nothing was opened (a box said why).
    virtual bool openExternalTopic(ViewHost::Page page, QString &target) = 0;
    // The Contents page shows a topic by selecting its row in the contents tree; the Index
    // page shows it beside the keyword list.
    virtual void selectContentsTopic(const QString &title) = 0;
    virtual void showIndexTopic(const QString &title) = 0;
};

// The host without a window: every request is remembered as a line ("showIndexTopic Start"),
// in order, on the document it was given. An external target opens nothing: it leaves its
// title, as a successful opening does, unless openSucceeds is false.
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
