/*
 * Builds the messages for a failed file write and shows them in the error box. The two text
 * builders pass the path through UserPath; WriteRefusalText and PoseWriteFailure choose between
 * them by the write's result.
 */
#include "foundation/write_refusal.h"

#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/folder_item.h"

namespace {

constexpr std::int32_t kCannotCreateFile = 346;

} // namespace

QString GeneralLib::CannotCreateFileText(const QString &path)
{
    // The breaks come from the shared gCR, so its value at the time of the call decides them.
    return Strings::MyGetString(kCannotCreateFile) + ViewConst::gCR + ViewConst::gCR + ViewConst::UserPath(path);
}

QString GeneralLib::WritePermissionDeniedText(const QString &path)
{
    // The box's own text: its line breaks are CRs whatever the line-break setting.
    const QString twoCRs(2, u'\r');
    return QStringLiteral("Write Permission Denied") + twoCRs +
           QStringLiteral("Your user account does not have write access to this location:") + twoCRs +
           ViewConst::UserPath(path);
}

QString GeneralLib::WriteRefusalText(platform::SafeWriteResult result, const QString &path)
{
    switch (result) {
    case platform::SafeWriteResult::NotPermitted:
        return WritePermissionDeniedText(path);
    case platform::SafeWriteResult::Refused:
        return CannotCreateFileText(path);
    // These results are listed rather than left to a default, so a compiler can warn when a new
    // one is added.
    case platform::SafeWriteResult::Written:
    case platform::SafeWriteResult::NotCreated:
    case platform::SafeWriteResult::NotWritten:
        break;
    }
    return {};
}

void GeneralLib::PoseWriteFailure(platform::SafeWriteResult result, const QString &posixPath)
{
    const QString pathText = platform::pathTextOfPosixPath(posixPath);
    // When the conversion gives no path text, the POSIX path is shown instead, so the message
    // still names the file.
    const QString path = pathText.isEmpty() ? posixPath : pathText;
    PoseConflictDialog(result == platform::SafeWriteResult::NotPermitted ? WritePermissionDeniedText(path)
                                                                         : CannotCreateFileText(path));
}
