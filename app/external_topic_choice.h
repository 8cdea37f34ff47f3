#pragma once

#include <QString>

namespace platform {
class CheckBox;
class EditField;
} // namespace platform

// The "External Help File" check box and its chooser, as the dialogs that pick a target topic
// share them: the box switches the topic list between the open document's titles and those
// of another document, which the author chooses when checking the box.
namespace ExternalTopicChoice {

// The author clicked the box. Checked: the chooser starts at the document the field names (a
// bare name lies beside the open document, whose path text is helpFileName) and the chosen
// document's path text is returned. Unchecked, or the chooser cancelled: the box is left
// unchecked, the field emptied, and the result is empty; the caller lists the open
// document's titles.
QString BoxClicked(platform::CheckBox &box, platform::EditField &field, const QString &helpFileName);

// Checks or unchecks the box and shows text in the field, the box disabled meanwhile so that
// its handler, which acts only on an enabled box, does not run.
void SetQuietly(platform::CheckBox &box, platform::EditField &field, bool checked, const QString &text);

// How a target names the document at path: by its file name alone when it lies in the
// folder of the open document (compared ignoring case), else by the path as it stands.
QString Reference(const QString &path, const QString &helpFileName);

} // namespace ExternalTopicChoice
