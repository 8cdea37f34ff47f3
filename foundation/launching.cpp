#include "foundation/launching.h"

#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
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

    // The document travels on the launch's command line, the way a program here is told at
    // start-up what to open.
    const platform::FolderItem document = MyGetFolderItem(documentPath);
    platform::launchApplication(application.posixPath(),
                                document.isNull() ? QStringList() : QStringList{document.posixPath()});

    const QString name = ViewConst::ExtractFileName(applicationPath);
    for (int check = 0; check < kChecks; ++check) {
        if (ProcessIsRunning(name))
            break;
        platform::yield();
    }
}
