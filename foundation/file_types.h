#pragma once

#include <QString>

// The program's file-type table: each entry's name, extension and Mac OS type and creator
// codes. The codes name the kinds of file in dialogs; nothing writes them to disk.
namespace FileTypes {

struct FileType
{
    QString name;
    QString extension; // with its ".", empty when any name will do
    QString macType;
    QString macCreator;
};

// The entry of that name, ignoring letter case; null when the table has none.
const FileType *find(const QString &name);

} // namespace FileTypes
