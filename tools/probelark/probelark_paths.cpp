// The tester's path helpers are the foundation's; where the tester's own differ, it is said.
#include "tools/probelark/probelark.h"

#include "foundation/file_types.h"
#include "foundation/path_helpers.h"
#include "platform/edit_field.h"
#include "platform/file_dialogs.h"

QString Probelark::GetPathSeparator() { return ViewConst::GetPathSeparator(); }

QString Probelark::ExtractFilePath(const QString &path) { return ViewConst::ExtractFilePath(path); }

QString Probelark::ExtractFileName(const QString &path) { return ViewConst::ExtractFileName(path); }

// A path that ends with the separator names the folder itself (the tester's callers never
// pass one).
platform::FolderItem Probelark::MyGetFolderItem(const QString &path) { return GeneralLib::MyGetFolderItem(path); }

QString Probelark::fieldPath(const platform::EditField &field) { return ViewConst::PathFromUser(field.text()); }

bool Probelark::FileExists(const QString &path) { return ViewConst::FileExists(path); }

void Probelark::DeleteFile(const QString &path) { ViewConst::DeleteFile(path); }

// The chosen item's path as the platform gives it, a folder's with its trailing separator;
// the dialogs start where the system leaves them.
QString Probelark::SelectAppOrFile(bool pickApplication)
{
    QString chosen;
    if (pickApplication) {
        chosen = platform::chooseApplication(QStringLiteral("Select Veltorine Application"), QString());
    } else {
        platform::FileFilter filter;
        if (const FileTypes::FileType *type = FileTypes::find(QStringLiteral("veltorine"))) {
            filter.name = type->name;
            filter.extensions << type->extension;
        }
        chosen = platform::chooseFile(QStringLiteral("Select a Help file"), QString(), filter);
    }
    const platform::FolderItem item = platform::FolderItem::fromPosixPath(chosen);
    return item.isNull() ? QString() : ViewConst::MyAbsolutePath(item);
}
