#pragma once

#include "platform/folder_item.h"

#include <QString>

// What the tester knows of the viewer: its signature, which every event is addressed to,
// and where its application is.
namespace ViewerChannel {

// The viewer's four-character signature, "vtrn".
QString ViewerSignature();

// The item a launch starts for the application path. The viewer's name on the platform the
// tester was first written for, "VeltorineRT.app", names the viewer's program here too:
// where no item of that name exists, the viewer's executable in the same folder is taken.
platform::FolderItem ViewerApplication(const QString &path);

// The name of the viewer's executable beside the tester.
inline const QString kViewerExecutable = QStringLiteral("veltorine");

} // namespace ViewerChannel
