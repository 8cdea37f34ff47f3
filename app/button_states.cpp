#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "styles/custom_titles.h"
#include "view/tree_view.h"

namespace {

QString orDefault(const QString &caption, const char *builtIn)
{
    return caption.isEmpty() ? QString::fromUtf8(builtIn) : caption;
}

} // namespace

void VeltorineForm::SetBtnState()
{
    const std::int32_t page = PageControl.value();
    const bool viewing = page == 0 || page == 1;
    // The author sees every tool; the reader only those the document includes.
    for (std::int32_t tool = 1; tool <= HelpDocument::ControlBarTools; ++tool)
        SpeedBtnPalette.SetVisible(tool, viewing ? m_doc->fControlBarBtns[tool] : true);

    ContentsBtn.setCaption(orDefault(CustomTitles::Field(m_doc->fCustomTitles, 1), "Contents"));
    IndexBtn.setCaption(orDefault(CustomTitles::Field(m_doc->fCustomTitles, 2), "Index"));
    m_index->setSearchCaption(orDefault(CustomTitles::Field(m_doc->fCustomTitles, 3), "Type Search Text:"));

    // Back and Forward keep on the viewing pages what the histories gave them.
    switch (page) {
    case 0:
        SpeedBtnPalette.SetEnable(6, !m_contents->shownTitle().isEmpty());
        SpeedBtnPalette.SetEnable(3, true);
        break;
    case 1:
        SpeedBtnPalette.SetEnable(6, !m_index->shownTitle().isEmpty());
        SpeedBtnPalette.SetEnable(3, true);
        break;
    case 2:
        SpeedBtnPalette.SetEnable(3, false);
        SpeedBtnPalette.SetEnable(6, m_edit->fTopicTreeView->fSelected != 0);
        SpeedBtnPalette.SetEnable(1, false);
        SpeedBtnPalette.SetEnable(2, false);
        break;
    default:
        SpeedBtnPalette.SetEnable(3, false);
        SpeedBtnPalette.SetEnable(6, false);
        SpeedBtnPalette.SetEnable(1, false);
        SpeedBtnPalette.SetEnable(2, false);
        break;
    }
}

// The General page stays reachable in a read-only document; only what would change or
// replace the file is closed to the reader.
void VeltorineForm::SetReadWriteState()
{
    EditBtn.setVisible(!m_doc->fReadOnly);
    if (GeneralBtn.isVisible())
        m_general->enableFileWrites(!m_doc->fReadOnly);
}

void VeltorineForm::SetReadWriteState(HelpDocument &) { SetReadWriteState(); }
