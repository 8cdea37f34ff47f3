#include "foundation/path_helpers.h"

#include "platform/text_compare.h"
#include "platform/yield.h"

QString ViewConst::GetPathSeparator() { return QStringLiteral(":"); }

void ViewConst::DropTrailingPathSeparator(QString &path)
{
    if (!path.isEmpty() && path.endsWith(GetPathSeparator()))
        path.chop(1);
}

QString ViewConst::ExtractFileName(const QString &path)
{
    const qsizetype last = path.lastIndexOf(GetPathSeparator());
    return last < 0 ? path : path.mid(last + 1);
}

QString ViewConst::MyAbsolutePath(const platform::FolderItem &item)
{
    const QString separator = GetPathSeparator();
    QString text = item.name();
    for (platform::FolderItem parent = item.parent(); !parent.isNull(); parent = parent.parent()) {
        text = parent.name() + separator + text;
        platform::yield();
    }
    if (item.isFolder())
        text += separator;
    return text;
}

bool ViewConst::FileExists(const QString &path)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    return !item.isNull() && item.exists();
}

platform::FolderItem GeneralLib::MyGetFolderItem(const QString &path)
{
    QString text = path;
    ViewConst::DropTrailingPathSeparator(text);
    if (text.isEmpty())
        return {};
    const QStringList fields = text.split(ViewConst::GetPathSeparator());
    if (fields.size() == 1)
        return platform::FolderItem::fromSingleName(text);

    platform::FolderItem current;
    const QList<platform::FolderItem> volumes = platform::FolderItem::volumes();
    for (const platform::FolderItem &volume : volumes) {
        if (platform::equalsIgnoringCase(volume.name(), fields[0]))
            current = volume;
        platform::yield();
    }
    for (qsizetype i = 1; i < fields.size() && !current.isNull(); ++i) {
        current = current.child(fields[i]);
        platform::yield();
    }
    return current;
}
