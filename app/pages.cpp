#include "app/veltorine_form.h"

#include "app/document_fonts.h"
#include "document/help_document.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kPageContents = 0;
constexpr std::int32_t kPageIndex = 1;
constexpr std::int32_t kPageEdit = 2;
constexpr std::int32_t kPageGeneral = 3;

bool viewingPage(std::int32_t page) { return page == kPageContents || page == kPageIndex; }
bool editingPage(std::int32_t page) { return page == kPageEdit || page == kPageGeneral; }

void scrollTreeToTop(TTreeView &tree)
{
    if (tree.fYScrollbar)
        tree.fYScrollbar->setValue(0);
}

} // namespace

// The title of the topic the page before the switch showed or edited; the General page has
// none.
QString VeltorineForm::outgoingTitle() const
{
    switch (PageControl.value()) {
    case kPageContents:
        return m_contents->shownTitle();
    case kPageIndex:
        return m_index->shownTitle();
    case kPageEdit:
        return m_edit->shownTitle();
    default:
        return QString();
    }
}

void VeltorineForm::SetPageControl(std::int32_t page)
{
    if (page < kPageContents || page > kPageGeneral)
        return;
    const QString title = outgoingTitle();
    scrollTreeToTop(*m_contents->fContentsTreeView);
    scrollTreeToTop(*m_edit->fTopicTreeView);
    PageControl.setValue(page);
    ContentsBtn.setValue(page == kPageContents);
    IndexBtn.setValue(page == kPageIndex);
    EditBtn.setValue(page == kPageEdit);
    GeneralBtn.setValue(page == kPageGeneral);

    // The rules below read the page again: a called operation may have turned it.
    if (editingPage(PageControl.value()) && viewingPage(fLastActivePage))
        enterEditing(title);
    if (viewingPage(PageControl.value()) && editingPage(fLastActivePage))
        leaveEditing();
    if (PageControl.value() == kPageIndex && fLastActivePage != kPageIndex)
        enterIndexPage();
    if (PageControl.value() == kPageContents && fLastActivePage != kPageContents) {
        m_navigation->ClearHistory(m_navigation->fContentsHistory);
        m_contents->fContentsTreeView->SelectByTitle(title);
    }
    if (fLastActivePage == kPageGeneral)
        SaveGlobalTopicLinks(*m_doc);

    fLastActivePage = PageControl.value();
    SetBtnState();
    if (PageControl.value() == kPageEdit)
        m_edit->ensureOutline();
    if (PageControl.value() == kPageEdit)
        m_edit->showEditState();
    if (PageControl.value() == kPageGeneral)
        m_general->ensureGrid();
    if (PageControl.value() == kPageGeneral)
        m_general->ShowTopicCount();
}

// Entering the author's pages counts as a change, whether or not anything is edited.
void VeltorineForm::enterEditing(const QString &title)
{
    m_doc->fModified = true;
    m_edit->showOutline(PageControl.value() == kPageEdit ? title : QString());
}

// The author may have changed anything the viewing pages show: the topic is stored, the
// contents tree rebuilt and the keyword index marked stale. The stored Mac OS indexes no
// longer match the topics; the Windows and Linux ones are left to the author.
void VeltorineForm::leaveEditing()
{
    ReadParameterFile();
    SaveTopic();
    m_contents->fContentsTreeView->fSelected = 0;
    RebuildTree(*m_contents->fContentsTreeView);
    m_index->fRebuildIndex = true;
    m_doc->fIndexMacOS9.clear();
    m_doc->fIndexMacOSX.clear();
}

void VeltorineForm::enterIndexPage()
{
    m_index->enter();
    m_navigation->ClearHistory(m_navigation->fIndexHistory);
    ShowContentsTopic(QString(), false);
}
