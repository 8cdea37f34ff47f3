/*
 * Shows the tools' message boxes; the path messages convert the path for the user and then go
 * through showMessage, which alone calls the platform's box.
 */
#include "tools/tool_common/tool_messages.h"

#include "foundation/path_helpers.h"
#include "platform/message_box.h"

void ToolCommon::showMessage(const QString &title, const QString &detail)
{
    platform::messageBox(title + gLineBreak + gLineBreak + detail);
}

void ToolCommon::showPathMessage(const QString &title, const QString &path)
{
    showMessage(title, ViewConst::UserPath(path));
}

bool ToolCommon::fileFound(const QString &what, const QString &path)
{
    if (ViewConst::FileExists(path))
        return true;
    showPathMessage(what + QStringLiteral(" Not Found"), path);
    return false;
}
