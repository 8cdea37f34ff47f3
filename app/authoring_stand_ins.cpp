#include "app/veltorine_form.h"

// The steps of the action, table and list dialogs, which arrive with their own work. Until
// then an action, table or list tag is not confirmed, so nothing is inserted through a
// half-built dialog.
bool VeltorineForm::DoActionReference(QString &) { return false; }
bool VeltorineForm::DoListDefinition(QString &) { return false; }
