#pragma once

#include <QString>

namespace GeneralLib {

// True when the name occurs, ignoring letter case, anywhere in the listing of the current
// user's processes ("ps -U <login name>"); false when the listing fails or the name is empty.
bool ProcessIsRunning(const QString &name);

// Launches the application at the path text with the document at the path text, then waits
// (at most ten checks of the process list) until it shows as running. An application path
// that resolves to nothing shows message 263 and launches nothing. One of the suite's own
// programs (its "<name>/app" entry of the file-type table has a creator code) that already
// runs for this user is not started again: the document goes to it as an open-document
// event over its channel, and a failed hand-over shows message 10024. A path that names a
// document rather than a program opens it with the desktop's handler for its kind.
void LaunchExe(const QString &applicationPath, const QString &documentPath);

} // namespace GeneralLib
