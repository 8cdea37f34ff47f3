/*
 * Loads a whole file into memory and hands back its text with the line endings converted under the
 * application's options. Each failure shows an error box naming the file and leaves the caller's
 * text untouched.
 */
#include "foundation/text_file_reader.h"

#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/binary_stream.h"

namespace {

// Code -1 makes the box show the ready text instead of a catalogue message. The constant false
// lets callers report and return in one statement.
bool report(std::int32_t messageId, const QString &path)
{
    GeneralConst::gErrorString = Strings::MyGetString(messageId) + ViewConst::UserPath(path);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
    return false;
}

} // namespace

bool GeneralLib::ReadFromDisk(const QString &path, QByteArray &text)
{
    constexpr std::int32_t kFileNotFound = 142;
    constexpr std::int32_t kUnreadableFile = 10029;

    // A folder passes this test as well, so it is left to the steps below.
    if (!ViewConst::FileExists(path))
        return report(kFileNotFound, path);
    const platform::FolderItem item = MyGetFolderItem(path);
    if (item.isNull())
        return report(kUnreadableFile, path);
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    if (!stream)
        return report(kUnreadableFile, path);
    const QByteArray raw = stream->read(stream->length());

    const AppOptions &options = AppString::gAppOptions;
    // Receives the detected convention, which is not passed on to the caller.
    QString convention;
    text = ConvertToCRDetecting(raw, options.AutoDetectLineEndings, options.ReportLineEndings, convention);
    return true;
}
