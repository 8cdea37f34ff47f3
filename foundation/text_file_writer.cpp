#include "foundation/text_file_writer.h"

#include "foundation/error_report.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/progress_form.h"
#include "foundation/questions.h"
#include "foundation/write_refusal.h"
#include "platform/file_operations.h"
#include "platform/safe_file_write.h"

namespace {

QByteArray bytesOf(const QByteArray &text) { return text; }
QByteArray bytesOf(const QString &text) { return text.toUtf8(); }

// Leaves the failure in the error report, with any progress window closed.
bool notWritten(platform::SafeWriteResult result, const QString &path)
{
    if (AppConst::gProgressForm) {
        AppConst::gProgressForm->close();
        AppConst::gProgressForm.reset();
    }
    GeneralConst::gErrorString = result == platform::SafeWriteResult::NotPermitted
                                     ? GeneralLib::WritePermissionDeniedText(path)
                                     : GeneralLib::CannotCreateFileText(path);
    GeneralConst::gConflictType = -1;
    return false;
}

} // namespace

template <typename Text>
bool ViewConst::WriteToTextFile(const Text &text, const QString &path, const QString & /*fileType*/,
                                const QString &lineEnding, bool replace)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull())
        return false;
    // Refused before the file is even looked at: the locked flag of a FIFO or device is not
    // ours to change, and a path with a NUL names another file to the system.
    if (platform::refusedWrite(item) == platform::SafeWriteResult::Refused)
        return notWritten(platform::SafeWriteResult::Refused, path);
    if (FileExists(path) && !replace) {
        GeneralConst::gErrorString = QStringLiteral("Replace existing file, ") + UserFileName(path) + u'?';
        if (!YesNoDialog(-1))
            return false;
    }

    // A locked file is unlocked for the write and locked again afterwards, whatever the
    // outcome. File type codes are not kept on disk, so the type needs no step here.
    const bool locked = platform::isLocked(item);
    if (locked)
        platform::setLocked(item, false);
    const platform::SafeWriteResult result =
        platform::writeFileReplacing(item, bytesOf(GeneralLib::ConvertFromCR(text, lineEnding)));
    if (locked)
        platform::setLocked(item, true);
    return result == platform::SafeWriteResult::Written || notWritten(result, path);
}

template bool ViewConst::WriteToTextFile(const QByteArray &, const QString &, const QString &, const QString &, bool);
template bool ViewConst::WriteToTextFile(const QString &, const QString &, const QString &, const QString &, bool);
