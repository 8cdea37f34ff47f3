#pragma once

#include <QString>
#include <QStringList>

// The platform's open-file choosers. Each passes through the responder as a modal run of
// kind ChooseFile, titled as given, which answers with a POSIX path; without a responder the
// real dialog is shown. The start is a POSIX path: a folder to begin in, or a file whose
// folder to begin in; an empty or missing start leaves the choice to the dialog.
namespace platform {

// Which files a chooser offers: those whose names end with one of the extensions (each
// with its "."), or any file when there is none.
struct FileFilter
{
    QString name;
    QStringList extensions;
};

// The POSIX path of the file chosen; the empty text when the user cancels.
QString chooseFile(const QString &title, const QString &startPosixPath, const FileFilter &filter);

// The same for an application (see platform/launch.h): an executable file, or a folder
// that holds one.
QString chooseApplication(const QString &title, const QString &startPosixPath);

// The platform's save-file chooser, as a modal run of kind SaveFile: the POSIX path of the
// file to write, proposed with the given name in the start folder; empty when cancelled.
QString chooseSaveFile(const QString &title, const QString &startPosixPath, const QString &proposedName);
// The same, offering only files of the filter's kinds; a responder reads their extensions in
// the run's items().
QString chooseSaveFile(const QString &title, const QString &startPosixPath, const QString &proposedName,
                       const FileFilter &filter);

} // namespace platform
