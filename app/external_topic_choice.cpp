/*
 * Runs the file chooser behind the external file check box and forms the name by which a target
 * refers to the chosen file. BoxClicked leaves box and field untouched when a file is chosen, so
 * showing the returned path is up to the caller.
 */
#include "app/external_topic_choice.h"

#include "foundation/path_helpers.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/text_compare.h"

QString ExternalTopicChoice::BoxClicked(platform::CheckBox &box, platform::EditField &field, const QString &helpFileName)
{
    if (box.value()) {
        QString start = field.text();
        if (!start.isEmpty() && !start.contains(ViewConst::GetPathSeparator()))
            start = ViewConst::ExtractFilePath(helpFileName) + start;
        const QString chosen = ViewConst::MySelectFile(start, QStringLiteral("veltorine"));
        if (!chosen.isEmpty())
            return chosen;
    }
    SetQuietly(box, field, false, QString());
    return QString();
}

void ExternalTopicChoice::SetQuietly(platform::CheckBox &box, platform::EditField &field, bool checked, const QString &text)
{
    field.setText(text);
    // Remembered so that a box that was already disabled is not enabled by the restore below.
    const bool enabled = box.isEnabled();
    box.setEnabled(false);
    box.setValue(checked);
    box.setEnabled(enabled);
}

QString ExternalTopicChoice::Reference(const QString &path, const QString &helpFileName)
{
    if (platform::equalsIgnoringCase(ViewConst::ExtractFilePath(path), ViewConst::ExtractFilePath(helpFileName)))
        return ViewConst::ExtractFileName(path);
    return path;
}
