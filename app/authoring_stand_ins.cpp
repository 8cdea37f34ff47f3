#include "app/veltorine_form.h"

// The list item dialog arrives with its own work. Until then a list tag is not confirmed, so
// nothing is inserted through a half-built dialog.
bool VeltorineForm::DoListDefinition(QString &) { return false; }
