/*
 * Helps the tools' windows with their path fields, controls and frame. Fields show paths in the
 * user's form, so reading goes through fieldPath and writing through UserPath, and the code
 * between works with path texts only.
 */
#include "tools/tool_common/tool_fields.h"

#include "foundation/path_helpers.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

QString ToolCommon::fieldPath(const platform::EditField &field) { return ViewConst::PathFromUser(field.text()); }

QString ToolCommon::pickFile(platform::EditField &field, const QString &fileType)
{
    const QString path = ViewConst::MySelectFile(fieldPath(field), fileType);
    if (!path.isEmpty())
        field.setText(ViewConst::UserPath(path));
    return path;
}

void ToolCommon::ProposedPath::propose(const QString &proposal)
{
    const QString shown = m_field.text();
    // Before the first proposal m_shown is empty, so a text already in the field counts as the
    // user's and stays. A field the user has cleared takes the next proposal.
    if (!shown.isEmpty() && shown != m_shown)
        return;
    m_field.setText(ViewConst::UserPath(proposal));
    // As the field gives it back, so that the next comparison meets it.
    m_shown = m_field.text();
}

QString ToolCommon::pathBeside(const platform::EditField &field, const QString &documentPath)
{
    const QString path = fieldPath(field);
    // An empty field stays empty instead of naming the document's folder, and a path with a folder
    // of its own is kept.
    if (path.isEmpty() || !ViewConst::ExtractFilePath(path).isEmpty())
        return path;
    // No separator is put between the two, so the folder text has to bring its own.
    return ViewConst::ExtractFilePath(documentPath) + path;
}

platform::PushButton &ToolCommon::button(platform::Window &window, const char *name, int left, int top, int width,
                                         const char *caption)
{
    auto &b = window.add<platform::PushButton>(QString::fromLatin1(name), left, top, width, 20);
    b.setCaption(QString::fromLatin1(caption));
    return b;
}

platform::StaticText &ToolCommon::label(platform::Window &window, const char *name, int left, int top, int width,
                                        const char *text)
{
    auto &t = window.add<platform::StaticText>(QString::fromLatin1(name), left, top, width, 20);
    t.setText(QString::fromLatin1(text));
    return t;
}

void ToolCommon::setToolWindowFrame(platform::Window &window)
{
    window.setGrowBox(false);
    window.setZoomBox(false);
    window.setCollapseBox(true);
    window.setMinimumSize(64, 64);
    window.setMaximumSize(32000, 32000);
    window.setMenuBarVisible(true);
}
