// The main window as the list item dialog and the Defaults window see it.
#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/app_string.h"
#include "styles/styles_windows.h"

bool VeltorineForm::DoListDefinition(QString &definition)
{
    return m_styles->DoListDefinition(definition, m_edit->fDefaultListItemProperties);
}

void VeltorineForm::DoDefaults() { m_styles->DoDefaults(); }

AppOptions &VeltorineForm::defaultsPreferences() { return AppString::gAppOptions; }

// Not through the owner, which never writes a read-only document: this write is what stores
// a read-only flag just turned on. The writer still refuses a file that failed to read.
bool VeltorineForm::writeDocumentSettings() { return !m_doc->fHelpFileName.isEmpty() && m_doc->WriteHelpFile(*this); }
