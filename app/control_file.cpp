#include "app/control_file.h"

#include "app/control_file_line.h"
#include "app/document_owner.h"
#include "foundation/path_helpers.h"
#include "platform/application.h"
#include "platform/binary_stream.h"
#include "platform/clipboard.h"
#include "platform/deferred_requests.h"
#include "platform/file_operations.h"

#include <memory>
#include <utility>

namespace {

QString controlFilePath() { return ViewConst::GetApplicationPath() + QStringLiteral("VeltorineControlFile"); }

} // namespace

void ControlFileReader::ReadVeltorineControlFile()
{
    fVeltorineControl.clear();
    fControlFileModificationDate.reset();
    m_armed = ViewConst::FileExists(controlFilePath());
    if (m_armed)
        fVeltorineControl = QStringLiteral("VeltorineControlFile");
}

void ControlFileReader::ScanVeltorineControlFile()
{
    if (!m_armed)
        return;
    const platform::FolderItem file = GeneralLib::MyGetFolderItem(controlFilePath());
    const std::optional<std::int64_t> modified = platform::modificationTime(file);
    if (!modified) {
        // Removing the file is the host's way to end the viewer; the channel ends with it, so
        // a box shown while closing does not start another close.
        m_armed = false;
        serveWhenFree([this] { m_target.closeAsUser(); });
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
    // A tick comes inside running operations and boxes too; the line may switch the document
    // they are using, so it takes its turn after them, behind the requests before it.
    serveWhenFree([this, text = ControlFileText(*start)] {
        fVeltorineControl = text;
        ProcessVeltorineControlFile(fVeltorineControl);
    });
}

void ControlFileReader::serveWhenFree(std::function<void()> road)
{
    platform::runWhenFree([alive = std::weak_ptr<bool>(m_alive), road = std::move(road)] {
        if (alive.lock())
            road();
    });
}

void ControlFileReader::ProcessVeltorineControlFile(const QString &text)
{
    platform::bringProgramToFront();
    const QString line = ControlFileFirstLine(text);
    const ControlFileLine parsed = ParseControlFileLine(line);
    switch (parsed.kind) {
    case ControlFileLine::Kind::Command:
        platform::setClipboardTextAsIs(m_target.DoCommand(line));
        break;
    case ControlFileLine::Kind::ReadParameterFile:
        m_target.ForceReadParameterFile();
        break;
    case ControlFileLine::Kind::TopicID:
        m_target.GotoTopicID(parsed.topicID);
        break;
    case ControlFileLine::Kind::DocumentAndTopic:
        m_owner.switchDocument(DocumentRoad::ControlFile, parsed.document, parsed.topicID);
        break;
    }
}

void ControlFileReader::DeleteVeltorineControlFile()
{
    if (!m_armed)
        return;
    const QString path = controlFilePath();
    if (ViewConst::FileExists(path))
        ViewConst::DeleteFile(path);
}
