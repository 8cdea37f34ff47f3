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
    const std::int32_t page = PageControl.value();

    ContentsTitleLabel.setTextFont(family, 18);
    ContentsTopicMemo.setTextFont(family, size);
    if (page == 0 && m_viewsBound) {
        fContentsTreeView->AdjustSize();
        fContentsTopicView->AdjustSize();
    }
    IndexTreeView.setTextFont(family, size);
    IndexTitleLabel.setTextFont(family, 18);
    IndexTopicMemo.setTextFont(family, size);
    if (page == 1 && m_viewsBound)
        fIndexTopicView->AdjustSize();
    if (page == 2 && m_viewsBound)
        fTopicTreeView->AdjustSize();
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &BodyMemo, &StringGrid, &KeywordMemo, &NameEdit, &IDEdit, &IndexSearchEdit})
        c->setTextFont(family, size);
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
