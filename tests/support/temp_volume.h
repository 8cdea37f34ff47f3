#pragma once

#include "platform/folder_item.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary folder whose sub-folders (just "Disk" unless named) are the only mounted volumes
// while it lives. Relative names start at that folder: "Disk/Folder/Notes.txt".
class TempVolume
{
public:
    explicit TempVolume(const QStringList &volumes = {QStringLiteral("Disk")})
    {
        if (!m_dir.isValid())
            ADD_FAILURE() << "no temporary folder: " << m_dir.errorString().toStdString();
        for (const QString &volume : volumes) {
            if (!mkpath(volume))
                ADD_FAILURE() << "cannot make the volume " << volume.toStdString();
        }
    }

    QString posix(const QString &relative) const { return m_dir.filePath(relative); }
    // The text with each "@" standing for this folder's path and a "/": "@Disk/Help.vtrn" is
    // the path the user sees of the file Disk/Help.vtrn.
    QString rooted(QString text) const { return text.replace(u'@', m_dir.path() + u'/'); }
    platform::FolderItem item(const QString &relative) const
    {
        return platform::FolderItem::fromPosixPath(posix(relative));
    }

    // Makes the folders on the way.
    void put(const QString &relative, const QByteArray &bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(posix(relative)).absolutePath())) << relative.toStdString();
        QFile file(posix(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size()) << relative.toStdString();
    }
    // "<missing>" when the file cannot be read.
    QByteArray contentOf(const QString &relative) const
    {
        QFile file(posix(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString &relative) const { return QFileInfo::exists(posix(relative)); }
    // Files and folders, hidden ones included (a temporary left behind shows), in exact name order.
    QStringList entries(const QString &folder) const
    {
        return QDir(posix(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    bool mkpath(const QString &relative) const { return QDir(m_dir.path()).mkpath(relative); }

private:
    QTemporaryDir m_dir;
    platform::VolumeRootScope m_volumes{m_dir.path()};
};
