#pragma once

// The folders a program started by a test keeps its things in, under `root`: "runtime" (its
// channel; the owner's alone, as the channel asks), "config" and "app". False when one could
// not be made.
#include <QDir>
#include <QFileDevice>
#include <QString>

inline bool makeProgramFolders(const QDir &root)
{
    return root.mkdir(QStringLiteral("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
           root.mkdir(QStringLiteral("config")) && root.mkdir(QStringLiteral("app"));
}
