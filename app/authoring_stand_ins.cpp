#include "app/veltorine_form.h"

// Operations of the outline and link work and of the action, table and list dialogs, which
// arrive with their own work. Until then the title is not followed live, an empty title
// stays empty, and a link, action, table or list tag is not confirmed, so nothing is
// inserted through a half-built dialog.
void VeltorineForm::NameEditChange() {}
QString VeltorineForm::GetUniqueTopicName() { return QString(); }
bool VeltorineForm::DoLinkDefinition(QString &) { return false; }
bool VeltorineForm::DoActionReference(QString &) { return false; }
bool VeltorineForm::DoTableReference(QString &) { return false; }
bool VeltorineForm::DoListDefinition(QString &) { return false; }
