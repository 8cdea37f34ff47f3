#pragma once

#include "app/host_commands_parse.h"

#include <QString>
#include <cstdint>

class DocumentOwner;

namespace platform {
class Window;
} // namespace platform

// What the host commands act on above the document: the window they show, hide, place and
// name, the quit, the topic shown and the parameter file.
class HostCommandTarget
{
public:
    virtual ~HostCommandTarget() = default;

    virtual platform::Window &window() = 0;
    // As the user closes the window: the edited topic and the document stored, the
    // preferences written, the program ended.
    virtual void closeAsUser() = 0;
    virtual void GotoTopicID(const QString &topicID) = 0;
    virtual void ForceReadParameterFile() = 0;
    // The title of the topic chosen on the page shown; empty where no page chooses one.
    virtual QString selectedTopicTitle() const = 0;
};

// The host command language as the viewer carries it out: one command, one reply.
class HostCommands
{
public:
    HostCommands(HostCommandTarget &target, DocumentOwner &owner);
    ~HostCommands();
    HostCommands(const HostCommands &) = delete;
    HostCommands &operator=(const HostCommands &) = delete;

    // The reply text: empty but for the query commands. A command no rule takes is shown
    // to the user.
    QString DoCommand(const QString &command);
    // The ID of the topic chosen on the page shown; empty for none.
    QString SelectedTopicID();

private:
    // A host's Top, Left, Width or Height, held where the window stays reachable.
    void placeWindowFromHost(HostCommand::Kind edge, std::int32_t value);
    // A host's title, cut to 255 characters.
    void setTitleFromHost(const QString &title);

    HostCommandTarget &m_target;
    DocumentOwner &m_owner;
};
