/*
 * Passes Save As on to m_owner, and shows a saved document's name in the title bar.
 */
#include "app/veltorine_form.h"

#include "foundation/path_helpers.h"

bool VeltorineForm::SaveAsFile() { return m_owner->SaveAsFile(); }

void VeltorineForm::showDocumentSavedAs(const QString &path)
{
    setTitle(ViewConst::ExtractFileName(ViewConst::ChangeFileExt(path, QString())) + QStringLiteral(" Help"));
    m_general->setFileLabel(path);
}
