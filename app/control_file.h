#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DocumentOwner;

// What the control file's lines reach above the document: a host command, the topic shown,
// the parameter file and the quit the file's removal asks for.
class ControlFileTarget
{
public:
    virtual ~ControlFileTarget() = default;

    // The reply goes to the clipboard.
    virtual QString DoCommand(const QString &command) = 0;
    virtual void GotoTopicID(const QString &topicID) = 0;
    virtual void ForceReadParameterFile() = 0;
    // As the user closes the window: the document stored, the program ended.
    virtual void closeAsUser() = 0;
};

// The control file channel: a host writes "VeltorineControlFile" beside the viewer, and each
// new version of it runs its first line.
class ControlFileReader
{
public:
    ControlFileReader(ControlFileTarget &target, DocumentOwner &owner) : m_target(target), m_owner(owner) {}

    // At opening: the channel is armed when the file is there.
    void ReadVeltorineControlFile();
    // At each tick: a new version of the file runs its first line; the file gone quits.
    void ScanVeltorineControlFile();
    void ProcessVeltorineControlFile(const QString &text);
    // At close: the control file deleted when the channel is armed.
    void DeleteVeltorineControlFile();
    bool armed() const { return m_armed; }

    // The text last read.
    QString fVeltorineControl;
    // Milliseconds since the epoch; none until the control file is first read.
    std::optional<std::int64_t> fControlFileModificationDate;

private:
    ControlFileTarget &m_target;
    DocumentOwner &m_owner;
    // Whether the channel is armed is kept apart from the text last read, so an empty file
    // read along the way neither stops the polling nor keeps the file from being deleted at
    // close.
    bool m_armed = false;
    // Lines waiting for their turn are dropped with the reader.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    void serveWhenFree(std::function<void()> road);
};
