/*
 * Tells the user in a conflict dialog why a path cannot be used. Two of the reports put a numbered
 * string before the path as UserPath gives it; the one for unstorable paths takes its whole text
 * from CannotCreateFileText.
 */
#include "app/document_path_reports.h"

#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "foundation/write_refusal.h"
#include "platform/file_kind.h"

namespace {

constexpr std::int32_t kFileNotFound = 142;
constexpr std::int32_t kUnreadableFile = 10029;

} // namespace

// True means refused with the box already posed, so the caller only has to stop.
bool refuseUnstorablePath(const QString &path)
{
    // A path text and its POSIX path hold the same characters but for the separators.
    if (platform::isStorablePath(path))
        return false;
    reportUnstorablePath(path);
    return true;
}

void reportUnstorablePath(const QString &path) { GeneralLib::PoseConflictDialog(GeneralLib::CannotCreateFileText(path)); }

void reportMissingDocument(const QString &path)
{
    GeneralLib::PoseConflictDialog(Strings::MyGetString(kFileNotFound) + ViewConst::UserPath(path));
}

void reportNotADocumentFile(const QString &path)
{
    GeneralLib::PoseConflictDialog(Strings::MyGetString(kUnreadableFile) + ViewConst::UserPath(path));
}
