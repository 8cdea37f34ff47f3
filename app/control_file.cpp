// The control file channel: a host writes "VeltorineControlFile" beside the viewer, and each
// new version of it runs its first line. Whether the channel is armed is kept apart from the
// text last read, so an empty file read along the way neither stops the polling nor keeps
// the file from being deleted at close.
#include "app/veltorine_form.h"

#include "app/control_file_line.h"
#include "foundation/path_helpers.h"
#include "platform/application.h"
#include "platform/binary_stream.h"
#include "platform/clipboard.h"
#include "platform/deferred_requests.h"
#include "platform/file_operations.h"

#include <utility>

namespace {

QString controlFilePath() { return ViewConst::GetApplicationPath() + QStringLiteral("VeltorineControlFile"); }

} // namespace

void VeltorineForm::ReadVeltorineControlFile()
{
    fVeltorineControl.clear();
    fControlFileModificationDate.reset();
    m_controlFileArmed = ViewConst::FileExists(controlFilePath());
    if (m_controlFileArmed)
        fVeltorineControl = QStringLiteral("VeltorineControlFile");
}

void VeltorineForm::ScanVeltorineControlFile()
{
    // A command that shows a box runs the event loop, and ticks go on meanwhile: a version
    // written then waits for the next tick after this one is done.
    if (!m_controlFileArmed || m_processingControlFile)
        return;
    // A tick inside a document's read or write leaves the file and its date alone: the first
    // tick after it serves the line.
    if (platform::documentBusy())
        return;
    const platform::FolderItem file = GeneralLib::MyGetFolderItem(controlFilePath());
    const std::optional<std::int64_t> modified = platform::modificationTime(file);
    if (!modified) {
        // Removing the file is the host's way to end the viewer; the channel ends with it, so
        // a box shown while closing does not start another close.
        m_controlFileArmed = false;
        FormClose();
        return;
    }
    if (fControlFileModificationDate == modified)
        return;
    fControlFileModificationDate = modified;
    // Anything but a regular file is not opened, and only the first line is read: a FIFO, a
    // link to an endless device or a huge file costs this tick nothing.
    const std::unique_ptr<platform::BinaryStream> stream = platform::BinaryStream::open(file, platform::BinaryStream::Mode::Read);
    if (!stream)
        return;
    const std::optional<QByteArray> start = ReadControlFileStart([&stream](qsizetype count) { return stream->read(count); });
    stream->close();
    if (!start)
        return;
    fVeltorineControl = ControlFileText(*start);
    m_processingControlFile = true;
    ProcessVeltorineControlFile(fVeltorineControl);
    m_processingControlFile = false;
}

void VeltorineForm::ProcessVeltorineControlFile(const QString &text)
{
    platform::bringProgramToFront();
    const QString line = ControlFileFirstLine(text);
    const ControlFileLine parsed = ParseControlFileLine(line);
    switch (parsed.kind) {
    case ControlFileLine::Kind::Command:
        platform::setClipboardTextAsIs(DoCommand(line));
        break;
    case ControlFileLine::Kind::ReadParameterFile:
        ForceReadParameterFile();
        break;
    case ControlFileLine::Kind::TopicID:
        GotoTopicID(parsed.topicID);
        break;
    case ControlFileLine::Kind::DocumentAndTopic:
        m_owner->switchDocument(DocumentRoad::ControlFile, parsed.document, parsed.topicID);
        break;
    }
}

void VeltorineForm::DeleteVeltorineControlFile()
{
    if (!m_controlFileArmed)
        return;
    const QString path = controlFilePath();
    if (ViewConst::FileExists(path))
        ViewConst::DeleteFile(path);
}
