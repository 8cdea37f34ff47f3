/*
 * Asks the user for a file to open, an application or a place to save, and returns the path, or an
 * empty string when nothing was chosen. Each request is a ModalRun handed to runPlatformDialog()
 * with a function that builds a QFileDialog, executes it and passes the first selected file to
 * answer(). The two opening requests share run() and differ in their set-up; saving has its own
 * body.
 */
#include "platform/file_dialogs.h"

#include "platform/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// For /a/b.txt the dialog opens in /a, with b.txt selected if it exists. When /a is missing as
// well, the dialog keeps its default folder.
void placeAtStart(QFileDialog &dialog, const QString &startPosixPath)
{
    if (startPosixPath.isEmpty())
        return;
    const QFileInfo start(startPosixPath);
    if (start.isDir()) {
        dialog.setDirectory(start.absoluteFilePath());
    } else if (QFileInfo(start.absolutePath()).isDir()) {
        dialog.setDirectory(start.absolutePath());
        if (start.exists())
            dialog.selectFile(start.fileName());
    }
}

QString nameFilter(const FileFilter &filter)
{
    if (filter.extensions.isEmpty())
        return {};
    QStringList patterns;
    // Only the star is added, so an extension brings its own dot: "Text" with .txt and .md gives
    // "Text (*.txt *.md)".
    for (const QString &extension : filter.extensions)
        patterns << u'*' + extension;
    const QString name = filter.name.isEmpty() ? QStringLiteral("Files") : filter.name;
    return name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QString run(const QString &title, const std::function<void(QFileDialog &)> &setUp)
{
    ModalRun run(ModalRun::Kind::ChooseFile, title);
    const bool chosen = runPlatformDialog(run, [&](ModalRun &r) {
        QFileDialog dialog(nullptr, title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        setUp(dialog);
        // Accepting with nothing selected gives no answer, which also keeps constFirst() off an
        // empty list.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            r.answer(dialog.selectedFiles().constFirst());
    });
    return chosen ? run.path() : QString();
}

} // namespace

QString chooseFile(const QString &title, const QString &startPosixPath, const FileFilter &filter)
{
    return run(title, [&](QFileDialog &dialog) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (const QString names = nameFilter(filter); !names.isEmpty())
            dialog.setNameFilter(names);
        placeAtStart(dialog, startPosixPath);
    });
}

QString chooseApplication(const QString &title, const QString &startPosixPath)
{
    return run(title, [&](QFileDialog &dialog) {
        // Folders stay listed to walk through; of the files only those that can run.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Native dialogs may ignore this filter, hence Qt's own dialog above.
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        placeAtStart(dialog, startPosixPath);
    });
}

QString chooseSaveFile(const QString &title, const QString &startPosixPath, const QString &proposedName)
{
    return chooseSaveFile(title, startPosixPath, proposedName, FileFilter{});
}

QString chooseSaveFile(const QString &title, const QString &startPosixPath, const QString &proposedName,
                       const FileFilter &filter)
{
    ModalRun run(ModalRun::Kind::SaveFile, title);
    run.setItems(filter.extensions);
    const bool chosen = runPlatformDialog(run, [&](ModalRun &r) {
        QFileDialog dialog(nullptr, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (const QString names = nameFilter(filter); !names.isEmpty())
            dialog.setNameFilter(names);
        placeAtStart(dialog, startPosixPath);
        // Comes after placeAtStart(), so the proposed name replaces any file selected there and
        // lands in the folder just set.
        dialog.selectFile(proposedName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            r.answer(dialog.selectedFiles().constFirst());
    });
    return chosen ? run.path() : QString();
}

} // namespace platform
