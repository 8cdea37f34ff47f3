#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/path_helpers.h"

bool VeltorineForm::SaveAsFile()
{
    const QString path = chooseDocumentFile();
    if (path.isEmpty())
        return false;
    const QString previous = m_doc->fHelpFileName;
    m_doc->fHelpFileName = path;
    // A write that fails leaves the document where it was: its name, title and label.
    if (!m_doc->WriteHelpFile(*this)) {
        m_doc->fHelpFileName = previous;
        return false;
    }
    setTitle(ViewConst::ExtractFileName(ViewConst::ChangeFileExt(path, QString())) + QStringLiteral(" Help"));
    m_general->setFileLabel(path);
    return true;
}
