// Whole XML files: read into a node, or a node's first child written out. Files are MacRoman
// text in one of three line-ending conventions, optionally inside the password envelope.
// Every write goes to a new file that replaces the old one only once it is complete, so a
// failed write never costs the file that was there.
#include "foundation/app_string.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/write_refusal.h"
#include "platform/mac_roman.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "platform/text_compare.h"
#include "xml/password_envelope.h"
#include "xml/xml_node.h"

#include <limits>
#include <optional>

namespace {

const QString kStartMessage = QStringLiteral("StartMessage");
const QString kEndMessage = QStringLiteral("EndMessage");
const QString kMacintosh = QString::fromLatin1(GeneralLib::kMacintoshLineEndings);
// The envelope and the messages break lines with CR whatever the program's settings.
constexpr char16_t kCR = u'\r';

// The parser holds a file's length in 32 bits; a longer file is not read at all.
constexpr qint64 kLongestFile = std::numeric_limits<std::int32_t>::max() - 2;

// The whole content of the stream from its start, as text; none when it cannot be read.
std::optional<QString> readWhole(platform::BinaryStream &stream)
{
    const qint64 length = stream.length();
    if (length > kLongestFile)
        return std::nullopt;
    stream.setPosition(0);
    return platform::fromMacRoman(stream.read(length));
}

std::optional<QString> readWhole(const platform::FolderItem &item, platform::BinaryStream::Mode mode)
{
    const auto stream = platform::BinaryStream::open(item, mode);
    if (!stream)
        return std::nullopt;
    std::optional<QString> text = readWhole(*stream);
    stream->close();
    return text;
}

// Line ends to CR as the preferences say; `name` is set to the convention found or assumed.
QString toCRByPreferences(const QString &text, QString &name)
{
    const AppOptions &options = AppString::gAppOptions;
    return GeneralLib::ConvertToCRDetecting(text, options.AutoDetectLineEndings, options.XMLLineEndings, name);
}

// A CR text as it goes into a file: line ends in the named convention, then the envelope
// when there is a password. The envelope's own CRs are never converted.
QByteArray fileBytes(const QString &text, const QString &lineEndings, const QString &password)
{
    QString out = GeneralLib::ConvertFromCR(text, lineEndings);
    if (!password.isEmpty()) {
        ViewConst::EncryptMessage(out, password);
        out = kStartMessage + kCR + out + kCR + kEndMessage;
    }
    return platform::toMacRoman(out);
}

QString twoCRs() { return QString(2, kCR); }

void showCannotWriteFile(const QString &path)
{
    platform::messageBox(QStringLiteral("Cannot Write File") + twoCRs()
                         + QStringLiteral("Unable to write file to this location from your user account:")
                         + twoCRs() + ViewConst::UserPath(path));
}

// A write the safe write refused is told as such; any other failure as a file not written.
void showWriteFailure(platform::SafeWriteResult result, const QString &path)
{
    const QString refusal = GeneralLib::WriteRefusalText(result, path);
    if (refusal.isEmpty())
        showCannotWriteFile(path);
    else
        platform::messageBox(refusal);
}

// The old content as a file of its own; false when it could not be read or written whole.
bool copyFile(const platform::FolderItem &from, const platform::FolderItem &to)
{
    const auto stream = platform::BinaryStream::open(from, platform::BinaryStream::Mode::Read);
    if (!stream)
        return false;
    const qint64 length = stream->length();
    const QByteArray bytes = stream->read(length);
    stream->close();
    return bytes.size() == length && platform::writeFileReplacing(to, bytes) == platform::SafeWriteResult::Written;
}

} // namespace

void TXMLNode::ReadXMLRW(const QString &path, bool writeAccess)
{
    const auto mode = writeAccess ? platform::BinaryStream::Mode::ReadWrite : platform::BinaryStream::Mode::Read;
    std::optional<QString> text = readWhole(GeneralLib::MyGetFolderItem(path), mode);
    if (!text)
        return;
    if (!fPassword.isEmpty())
        text = ReadEncryptedStr(*text);
    QString detected;
    ReadNodes(toCRByPreferences(*text, detected));
}

void TXMLNode::ReadXMLFromOpenFile(platform::BinaryStream &stream, QString &lineEndings)
{
    std::optional<QString> text = readWhole(stream);
    if (!text)
        return;
    if (!fPassword.isEmpty())
        text = ReadEncryptedStr(*text);
    ReadNodes(toCRByPreferences(*text, lineEndings));
}

void TXMLNode::ReadFromFile(const platform::FolderItem &item, QString &lineEndings)
{
    std::optional<QString> text = readWhole(item, platform::BinaryStream::Mode::Read);
    if (!text)
        return;
    if (!fPassword.isEmpty())
        text = ReadEncryptedStr(*text);
    // Whatever the preferences say: the caller keeps the convention it finds.
    ReadNodes(GeneralLib::HandleLineEndings(*text, kMacintosh, lineEndings));
}

void TXMLNode::WriteXML(const QString &path, const QString & /*fileType: no codes are kept on disk*/)
{
    const QString text = WriteToString();
    if (text.isEmpty()) {
        // Callers empty a file this way.
        if (ViewConst::FileExists(path))
            ViewConst::DeleteFile(path);
        return;
    }
    const QByteArray bytes = fileBytes(text, AppString::gAppOptions.XMLLineEndings, fPassword);
    const auto result = platform::writeFileReplacing(GeneralLib::MyGetFolderItem(path), bytes);
    if (result != platform::SafeWriteResult::Written)
        showWriteFailure(result, path);
}

void TXMLNode::WriteXMLToOpenFile(platform::BinaryStream &stream, const QString &lineEndings)
{
    const AppOptions &options = AppString::gAppOptions;
    const QByteArray bytes =
        fileBytes(WriteToString(), options.LineEndingRetention ? lineEndings : options.XMLLineEndings, fPassword);
    stream.setPosition(0);
    if (stream.write(bytes))
        stream.setLength(stream.position());
}

void TXMLNode::WriteToFile(const platform::FolderItem &item, const QString & /*fileType*/, const QString &lineEndings)
{
    if (item.isNull())
        return;
    const QString text = WriteToString();
    if (text.isEmpty())
        return;
    const auto result = platform::writeFileReplacing(item, fileBytes(text, lineEndings, fPassword));
    if (result != platform::SafeWriteResult::Written)
        showWriteFailure(result, ViewConst::MyAbsolutePath(item));
}

void TXMLNode::WriteToFileSafe(const platform::FolderItem &item, const QString & /*fileType*/,
                               const QString &lineEndings, bool keepPrevious)
{
    if (item.isNull())
        return;
    const QString path = ViewConst::MyAbsolutePath(item);
    if (!platform::canWriteItem(item)) {
        platform::messageBox(GeneralLib::WritePermissionDeniedText(path));
        return;
    }
    const QString text = WriteToString();
    if (text.isEmpty())
        return;
    const QByteArray bytes = fileBytes(text, lineEndings, fPassword);
    const QString previousPath =
        ViewConst::ExtractFilePath(path) + QStringLiteral("Previous_") + ViewConst::ExtractFileName(path);
    const platform::FolderItem previous = GeneralLib::MyGetFolderItem(previousPath);

    // The previous copy is made from the file while it is still in place: the file itself
    // is only ever replaced whole, by the new content. A file that may not be replaced is
    // not read for the copy either: a FIFO would never give an end.
    const bool existed = item.exists();
    platform::SafeWriteResult result = platform::SafeWriteResult::NotWritten;
    if (const auto refusal = platform::refusedWrite(item))
        result = *refusal;
    else if (!existed || !keepPrevious || copyFile(item, previous))
        result = platform::writeFileReplacing(item, bytes);

    switch (result) {
    case platform::SafeWriteResult::Written:
        if (!keepPrevious && ViewConst::FileExists(previousPath))
            ViewConst::DeleteFile(previousPath);
        break;
    case platform::SafeWriteResult::NotCreated:
    case platform::SafeWriteResult::Refused:
    case platform::SafeWriteResult::NotPermitted:
        showWriteFailure(result, path);
        break;
    case platform::SafeWriteResult::NotWritten:
        platform::messageBox(item.exists() ? QStringLiteral("Unable to save to disk.  Original file restored.")
                                           : QStringLiteral("Unable to save to disk.  Original file lost."));
        break;
    }
}

QString TXMLNode::ReadEncryptedStr(const QString &text)
{
    const std::int32_t start = ViewConst::Pos(kStartMessage, text);
    const std::int32_t end = ViewConst::Pos(kEndMessage, text);
    const std::int32_t bodyStart = start + static_cast<std::int32_t>(kStartMessage.size());
    if (start == 0 || end == 0 || end < bodyStart)
        return text;
    // What follows the envelope is not part of the file's text.
    QString body = text.mid(bodyStart - 1, end - bodyStart);
    ViewConst::DecryptMessage(body, fPassword);
    if (platform::equalsIgnoringCase(body, QStringLiteral("Invalid Password")))
        platform::messageBox(QStringLiteral("This file was encrypted with a different password."));
    const QString result = text.left(start - 1) + body;
    // The plain text was enciphered in the file's convention; bring its line ends to CR
    // here. LF line ends become CR rather than vanish, so no line break is lost.
    QString detected;
    const QString converted = GeneralLib::HandleLineEndings(result, kMacintosh, detected);
    return detected == kMacintosh ? GeneralLib::RemoveLF(converted) : converted;
}
