#include "app/veltorine_form.h"

#include "document/help_document.h"

// The keyword list is filled by the navigation work; until then the Index page's list is
// left empty and only the request to fill it is kept.
void VeltorineForm::BuildKeywordTree() { IndexTreeView.deleteAllRows(); }

void VeltorineForm::PreCompiledKeywordTree() { IndexTreeView.deleteAllRows(); }
