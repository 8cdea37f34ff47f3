#include "app/form_defaults_host.h"

#include "actions/parameter_file_dlg.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "styles/styles_windows.h"

FormDefaultsHost::FormDefaultsHost(HelpDocument &doc, DocumentHost &documentHost, QString &lastListProperties,
                                   VeltorineForm &window)
    : m_doc(doc), m_documentHost(documentHost), m_lastListProperties(lastListProperties), m_window(window),
      m_styles(std::make_unique<StylesWindows>(*this))
{
}

FormDefaultsHost::~FormDefaultsHost() = default;

bool FormDefaultsHost::DoListDefinition(QString &definition)
{
    return m_styles->DoListDefinition(definition, m_lastListProperties);
}

void FormDefaultsHost::DoDefaults() { m_styles->DoDefaults(); }

AppOptions &FormDefaultsHost::defaultsPreferences() { return AppString::gAppOptions; }

void FormDefaultsHost::applyReadWriteState() { m_window.SetReadWriteState(); }

void FormDefaultsHost::showIndexButton(bool visible) { m_window.IndexBtn.setVisible(visible); }

// Not through the owner, which never writes a read-only document: this write is what stores
// a read-only flag just turned on. The writer still refuses a file that failed to read.
bool FormDefaultsHost::writeDocumentSettings()
{
    return !m_doc.fHelpFileName.isEmpty() && m_doc.WriteHelpFile(m_documentHost);
}

void FormDefaultsHost::editParameterFile(QString &parameterFileName) { EditParameterFile(m_doc, parameterFileName); }

void FormDefaultsHost::chooseMacintoshFont() { m_window.FontBtnClick(); }
