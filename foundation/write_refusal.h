#pragma once

#include "platform/safe_file_write.h"

#include <QString>

// The messages of a file that could not be written, each ending in the path as the user sees it.
namespace GeneralLib {

// Catalogue message 346, two line breaks and the path: the file cannot be created or replaced.
QString CannotCreateFileText(const QString &path);
// "Write Permission Denied", two CRs, "Your user account does not have write access to this
// location:", two CRs and the path.
QString WritePermissionDeniedText(const QString &path);
// The message of a write the safe write refused without touching anything: the permission
// text for NotPermitted, message 346's for Refused. Empty for any other result: its message
// is the caller's own.
QString WriteRefusalText(platform::SafeWriteResult result, const QString &path);
// Shows in the error box why the file at the POSIX path could not be written: the permission
// text for NotPermitted, message 346's for any other result.
void PoseWriteFailure(platform::SafeWriteResult result, const QString &posixPath);

} // namespace GeneralLib
