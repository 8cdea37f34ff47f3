#include "tools/probelark/viewer_channel.h"

#include "foundation/file_types.h"
#include "foundation/path_helpers.h"
#include "platform/text_compare.h"

namespace ViewerChannel {

QString ViewerSignature()
{
    const FileTypes::FileType *viewer = FileTypes::find(QStringLiteral("veltorine/app"));
    return viewer ? viewer->macCreator : QStringLiteral("vtrn");
}

platform::FolderItem ViewerApplication(const QString &path)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull() || item.exists() || !platform::equalsIgnoringCase(item.name(), QStringLiteral("VeltorineRT.app")))
        return item;
    const platform::FolderItem folder = item.parent();
    return folder.isNull() ? item : folder.child(kViewerExecutable);
}

} // namespace ViewerChannel
