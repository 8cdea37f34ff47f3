#include "foundation/text_file_writer.h"

#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/progress_form.h"
#include "foundation/questions.h"
#include "foundation/strings.h"
#include "platform/file_operations.h"
#include "platform/safe_file_write.h"

namespace {

QByteArray bytesOf(const QByteArray &text) { return text; }
QByteArray bytesOf(const QString &text) { return text.toUtf8(); }

} // namespace

template <typename Text>
bool ViewConst::WriteToTextFile(const Text &text, const QString &path, const QString & /*fileType*/,
                                const QString &lineEnding, bool replace)
{
    constexpr std::int32_t kCannotCreateFile = 346;

    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull())
        return false;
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
    const bool written = platform::writeFileReplacing(item, bytesOf(GeneralLib::ConvertFromCR(text, lineEnding)))
        == platform::SafeWriteResult::Written;
    if (locked)
        platform::setLocked(item, true);
    if (written)
        return true;

    if (AppConst::gProgressForm) {
        AppConst::gProgressForm->close();
        AppConst::gProgressForm.reset();
    }
    GeneralConst::gErrorString = Strings::MyGetString(kCannotCreateFile) + gCR + gCR + UserPath(path);
    GeneralConst::gConflictType = -1;
    return false;
}

template bool ViewConst::WriteToTextFile(const QByteArray &, const QString &, const QString &, const QString &, bool);
template bool ViewConst::WriteToTextFile(const QString &, const QString &, const QString &, const QString &, bool);
