#pragma once

#include <QString>

namespace platform {

// The folder that holds the control file, the parameter file, the default document and
// the guides: the running executable's folder, or $VELTORINE_APP_FOLDER when set (an
// installed program's own folder is read-only). Tests point it elsewhere.
QString applicationFolder();
void setApplicationFolder(const QString &posixPath); // empty: back to the default

// The user's preferences folder (the generic configuration folder; Qt's test mode moves it
// away from the user's own). It is made when missing, as the platform's special folder
// always exists.
QString preferencesFolder();
// Tests running side by side each keep their preferences in a folder of their own.
void setPreferencesFolder(const QString &posixPath); // empty: back to the default

// The application's short version text, as its application object reports it.
QString applicationShortVersion();

} // namespace platform
