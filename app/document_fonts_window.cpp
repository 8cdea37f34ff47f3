#include "app/veltorine_form.h"

#include "app/document_fonts.h"
#include "document/help_document.h"
#include "foundation/font_dlg.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

void VeltorineForm::SetFontAndSize()
{
    const DocumentFont font = MacintoshFont(*m_doc);
    // The stored name stays in the document; the controls get the family drawn here.
    const QString family = DisplayedFamily(font);
    const std::int32_t size = font.size;

    m_contents->setTopicFont(family, size);
    m_index->setTopicFont(family, size);
    m_edit->setTextFont(family, size);
    m_general->setGridFont(family, size);
}

// The chosen font is the document's, but choosing it is no change to save: it is written
// only when the document is saved for another reason.
void VeltorineForm::FontBtnClick()
{
    GeneralLib::DoFontDlg(m_doc->fMacintoshSize, m_doc->fMacintoshFont, true);
    SetFontAndSize();
    redraw();
}
