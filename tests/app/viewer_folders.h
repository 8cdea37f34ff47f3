#pragma once

// The folders of a viewer started in this process: an event channel folder and an application
// folder of its own, without a preferences file at the start or the end; the earlier folders
// come back when it is left.
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ViewerFolders
{
public:
    // False when a folder could not be made; nothing is changed then.
    bool enter()
    {
        if (!m_channels.isValid() || !m_folder.isValid())
            return false;
        platform::setEventChannelFolder(m_channels.path());
        m_ownFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_folder.path());
        QFile::remove(preferencesFile());
        m_entered = true;
        return true;
    }

    // After the viewer has ended.
    void leave()
    {
        if (!m_entered)
            return;
        m_entered = false;
        QFile::remove(preferencesFile());
        platform::setApplicationFolder(m_ownFolder);
        platform::setEventChannelFolder(QString());
    }

    static QString preferencesFile() { return GeneralLib::MyGetFolderItem(ViewConst::GetOptionName()).posixPath(); }
    // A file of the application folder, as this platform writes its path.
    QString posix(const QString &name) const { return QDir(m_folder.path()).filePath(name); }
    // The same as the program's path text.
    static QString pathText(const QString &name) { return ViewConst::GetApplicationPath() + name; }

private:
    QTemporaryDir m_channels;
    QTemporaryDir m_folder;
    QString m_ownFolder;
    bool m_entered = false;
};
