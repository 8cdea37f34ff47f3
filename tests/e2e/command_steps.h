#pragma once

#include "viewer_window.h"

#include <QString>
#include <functional>
#include <vector>

// One command of the host language sent to a running viewer, in the order a session sends
// them: the reply it gives, and what the X server shows of the main window afterwards.
struct CommandStep
{
    QString name;
    QString command;
    QString reply;
    std::function<bool(const SeenWindow &)> seen; // none: nothing to see from outside
};

// Every command but Quit, valid and invalid, starting on the default document: the window
// takes `title` first, so later steps find it. `otherDocument` is the path text of the
// session's Other.vtrn.
std::vector<CommandStep> everyCommand(const QString &title, const QString &otherDocument);
