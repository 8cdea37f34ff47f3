#pragma once

#include <QString>

namespace GeneralLib {

// True when the name occurs, ignoring letter case, anywhere in the listing of the current
// user's processes ("ps -U <login name>"); false when the listing fails or the name is empty.
bool ProcessIsRunning(const QString &name);

// Launches the application at the path text with the document at the path text, then waits
// (at most ten checks of the process list) until it shows as running. An application path
// that resolves to nothing shows message 263 and launches nothing.
void LaunchExe(const QString &applicationPath, const QString &documentPath);

} // namespace GeneralLib
