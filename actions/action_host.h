#pragma once

#include "view/view_host.h"

#include <QString>

class HelpDocument;

// What running an action needs of the main window: the open document, the page the click
// came from, and the roads by which a Topic action shows its topic. The main window
// implements it; tests use RecordingActionHost (tests/doubles/), which remembers each request
// and shows nothing.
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
