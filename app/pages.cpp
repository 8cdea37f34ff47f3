// The main window's pages and its control bar: turning pages, and what the control bar and
// the page buttons show for the page in front and the open document.
#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "styles/custom_titles.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kPageContents = 0;
constexpr std::int32_t kPageIndex = 1;
constexpr std::int32_t kPageEdit = 2;
constexpr std::int32_t kPageGeneral = 3;

constexpr std::int32_t kBackTool = 1;
constexpr std::int32_t kForwardTool = 2;

QString orDefault(const QString &caption, const char *builtIn)
{
    return caption.isEmpty() ? QString::fromUtf8(builtIn) : caption;
}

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
        m_general->SaveGlobalTopicLinks(*m_doc);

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
    m_edit->SaveTopic();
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
    m_navigation->ShowContentsTopic(QString(), false);
}

void VeltorineForm::RebuildTree(TTreeView &tree)
{
    const bool enable = fEnableChangeTopic;
    fEnableChangeTopic = false;
    if (&tree == m_contents->fContentsTreeView.get())
        m_navigation->rebuildContentsTree();
    else
        tree.RebuildTree();
    tree.ForceRedraw();
    fEnableChangeTopic = enable;
}

ViewHost::Page VeltorineForm::shownPage() const { return static_cast<ViewHost::Page>(PageControl.value()); }

void VeltorineForm::turnToPage(ViewHost::Page page) { SetPageControl(static_cast<std::int32_t>(page)); }

void VeltorineForm::topicShown() { SetBtnState(); }

void VeltorineForm::setHistoryTools(bool backOn, bool forwardOn)
{
    SpeedBtnPalette.SetEnable(kBackTool, backOn);
    SpeedBtnPalette.SetEnable(kForwardTool, forwardOn);
}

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
