#include "tools/tool_common/tool_fields.h"

#include "foundation/path_helpers.h"
#include "platform/edit_field.h"

QString ToolCommon::pickFile(platform::EditField &field, const QString &fileType)
{
    const QString path = ViewConst::MySelectFile(field.text(), fileType);
    if (!path.isEmpty())
        field.setText(path);
    return path;
}

void ToolCommon::proposePath(platform::EditField &field, const QString &proposal)
{
    if (field.text().isEmpty())
        field.setText(proposal);
}
