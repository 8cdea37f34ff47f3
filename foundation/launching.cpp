#include "foundation/launching.h"

#include "foundation/error_report.h"
#include "foundation/file_types.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "platform/event_channel.h"
#include "platform/launch.h"
#include "platform/shell.h"
#include "platform/yield.h"

bool GeneralLib::ProcessIsRunning(const QString &name)
{
    platform::Shell shell;
    if (shell.errorCode() != 0)
        return false;
    // The login name goes to ps as one argument of its own: nothing in it is ever read as
    // a command.
    shell.execute(QStringLiteral("ps"), {QStringLiteral("-U"), platform::loginName()});
    if (shell.errorCode() != 0)
        return false;
    // An empty name would be found in any listing, yet names no program.
    return !name.isEmpty() && shell.result().contains(name, Qt::CaseInsensitive);
}

namespace {

// The creator code of a program of the suite, found by its file name less the extension;
// empty for any other application.
QString suiteCreator(const QString &applicationPath)
{
    QString name = ViewConst::ExtractFileName(applicationPath);
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name.truncate(dot);
    const FileTypes::FileType *type = FileTypes::find(name + QStringLiteral("/app"));
    if (!type || type->macType != QLatin1String("APPL") || type->macCreator == QLatin1String("????"))
        return {};
    return type->macCreator;
}

} // namespace

void GeneralLib::LaunchExe(const QString &applicationPath, const QString &documentPath)
{
    constexpr std::int32_t kCommandFailed = 263;
    constexpr int kChecks = 10;

    const platform::FolderItem application = MyGetFolderItem(applicationPath);
    if (application.isNull()) {
        GeneralConst::gConflictType = kCommandFailed;
        PoseConflictDialog();
        return;
    }

    // A document rather than a program: launching it opens it the way the desktop does.
    if (application.exists() && !application.isFolder() &&
        platform::applicationExecutable(application.posixPath()).isEmpty()) {
        if (!platform::openWithDesktop(application.posixPath())) {
            GeneralConst::gConflictType = kCommandFailed;
            PoseConflictDialog();
        }
        return;
    }

    const platform::FolderItem document = MyGetFolderItem(documentPath);
    if (const QString creator = suiteCreator(applicationPath);
        !creator.isEmpty() && platform::isProgramRunning(creator)) {
        if (document.isNull())
            return;
        const platform::SendResult sent =
            platform::sendAppEvent(creator, platform::openDocumentEvent(document.posixPath()));
        if (sent.status != platform::SendStatus::Replied || !sent.reply.ok) {
            constexpr std::int32_t kEventFailed = 10024;
            GeneralConst::gConflictType = kEventFailed;
            PoseConflictDialog();
        }
        return;
    }

    // The document travels on the launch's command line, the way a program here is told at
    // start-up what to open.
    platform::launchApplication(application.posixPath(),
                                document.isNull() ? QStringList() : QStringList{document.posixPath()});

    const QString name = ViewConst::ExtractFileName(applicationPath);
    for (int check = 0; check < kChecks; ++check) {
        if (ProcessIsRunning(name))
            break;
        platform::yield();
    }
}
