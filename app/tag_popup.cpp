#include "app/veltorine_form.h"

#include "app/tag_items.h"
#include "document/help_document.h"

// Built anew on every press, so renamed custom styles show at once.
bool VeltorineForm::TagsBtn_MouseDown(std::int32_t, std::int32_t)
{
    BuildTagsPopup();
    return true;
}

void VeltorineForm::BuildTagsPopup()
{
    TagPopup.deleteAllRows();
    for (const QString &item : TagItems::popupItems(*m_doc))
        TagPopup.addRow(item);
    TagPopup.open();
}

void VeltorineForm::TagPopup_Action(const QString &item) { DoTagsCmd(item); }
