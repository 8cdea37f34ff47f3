/*
 * Builds the General page's controls and moves the global links between a document and the page's
 * grid. Loading only notes which document is to be shown; ensureGrid makes the rows once and fills
 * them from that document. Saving the links or showing a new one runs ensureGrid first, so neither
 * works on rows left from an earlier document. While the page is hidden a load stays pending until
 * one of these calls needs the grid.
 */
#include "app/general_page.h"

#include "app/link_grid.h"
#include "document/help_document.h"
#include "document/links.h"
#include "foundation/path_helpers.h"
#include "view/view_host.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPage = static_cast<int>(ViewHost::Page::General);

// Adds the control to the window, then assigns it to this page of the panel. The name is also the
// key for finding the control later, as FormVerifyHost does with "VerifyBtn", so renaming one here
// breaks such lookups.
template <class T>
T &onPage(platform::Window &window, platform::PagePanel &panel, const char *name, int left, int top, int width,
          int height)
{
    T &control = window.add<T>(QString::fromLatin1(name), left, top, width, height);
    panel.addToPage(control, kPage);
    return control;
}

platform::StaticText &label(platform::Window &w, platform::PagePanel &p, const char *name, const char *text, int left,
                            int top, int width, int height)
{
    auto &l = onPage<platform::StaticText>(w, p, name, left, top, width, height);
    l.setText(QString::fromUtf8(text));
    return l;
}

// The page's buttons share one size.
platform::PushButton &button(platform::Window &w, platform::PagePanel &p, const char *name, const char *caption,
                             int left, int top)
{
    auto &b = onPage<platform::PushButton>(w, p, name, left, top, 90, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::ListBox &grid(platform::Window &w, platform::PagePanel &p)
{
    auto &g = w.add<platform::ListBox>(QStringLiteral("GlobalStringGrid"), 215, 88, 424, 316, 2);
    p.addToPage(g, kPage);
    return g;
}

// The General page's list as the model's link grid. Rows the list does not have read empty.
class GlobalLinkListGrid : public GlobalLinkGrid
{
public:
    // Keeps a reference to the list, so the adapter must not outlive it; SaveGlobalTopicLinks
    // makes one just for its call.
    explicit GlobalLinkListGrid(platform::ListBox &list) : m_list(list) {}
    QString cell(std::int32_t row, std::int32_t column) const override
    {
        return row < m_list.listCount() ? m_list.cell(row, column) : QString();
    }
    void setCell(std::int32_t row, std::int32_t column, const QString &text) override
    {
        // Text for a row past the end is dropped without notice.
        if (row < m_list.listCount())
            m_list.setCell(row, column, text);
    }

private:
    platform::ListBox &m_list;
};

} // namespace

// The controls are created in the order the header declares the members, whatever the order
// written here. The grid gets its link rows later, in ensureGrid.
GeneralPage::GeneralPage(platform::Window &w, platform::PagePanel &p, const HelpDocument &doc)
    : m_doc(doc),
      m_panel(p),
      FileLabel(label(w, p, "FileLabel", "File Label", 7, 32, 627, 20)),
      StaticText2(label(w, p, "StaticText2", "File Commands:", 7, 63, 123, 20)),
      StaticText3(label(w, p, "StaticText3", "Global Links (Apply to %@[matching words] in any topic):", 215, 64, 426,
                        22)),
      NewFileBtn(button(w, p, "NewFileBtn", "New", 13, 87)),
      OpenFileBtn(button(w, p, "OpenFileBtn", "Open", 13, 117)),
      VerifyBtn(button(w, p, "VerifyBtn", "Verify", 109, 269)),
      ImportBtn(button(w, p, "ImportBtn", "Import", 109, 178)),
      ReopenBtn(button(w, p, "ReopenBtn", "Reopen", 13, 147)),
      SaveFileBtn(button(w, p, "SaveFileBtn", "Save", 109, 87)),
      SaveAsBtn(button(w, p, "SaveAsBtn", "Save As", 109, 117)),
      ListBtn(button(w, p, "ListBtn", "List", 13, 178)),
      GlobalStringGrid(grid(w, p)),
      ImagesBtn(button(w, p, "ImagesBtn", "Images", 13, 207)),
      ConditionalBtn(button(w, p, "ConditionalBtn", "Conditionals", 13, 237)),
      DefaultIDBtn(button(w, p, "DefaultIDBtn", "Default IDs", 109, 147)),
      TopicCountLabel(label(w, p, "TopicCountLabel", "Topic Count:", 13, 326, 186, 20)),
      TableBtn(button(w, p, "TableBtn", "Tables", 109, 237)),
      ActionsBtn(button(w, p, "ActionsBtn", "Actions", 109, 207)),
      DefaultsBtn(button(w, p, "DefaultsBtn", "Defaults", 13, 269)),
      BookBtn(button(w, p, "BookBtn", "Book", 13, 301)),
      GuidesBtn(button(w, p, "GuidesBtn", "Guides", 109, 301))
{
}

// The label does not follow the document by itself: call this again whenever the topic count
// changes.
void GeneralPage::ShowTopicCount()
{
    TopicCountLabel.setText(QStringLiteral("Topic Count: ") + QString::number(m_doc.fTopicCount));
}

bool GeneralPage::pageShows() const { return m_panel.value() == kPage; }

// The grid is made and filled where it shows: a launch draws its first topic without it.
void GeneralPage::LoadGlobalTopicLinks(const HelpDocument &doc)
{
    // Only the address is kept, so the document must live until the grid is filled. A second load
    // before then replaces the first.
    m_staleGrid = &doc;
    if (pageShows())
        ensureGrid();
}

void GeneralPage::ensureGrid()
{
    // The rows must exist before the fill below, which runs over listCount.
    if (!m_gridMade) {
        prepareLinkGrid(GlobalStringGrid, HelpDocument::MaxGlobalLinks);
        m_gridMade = true;
    }
    if (!m_staleGrid)
        return;
    // Taking the pointer also clears the pending mark, so later calls leave the rows alone and the
    // author's edits in them survive until the next load.
    const HelpDocument &doc = *std::exchange(m_staleGrid, nullptr);
    const std::int32_t count = std::min(doc.fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
    // Rows count from 0 and links from 1: with 3 links, rows 0 to 2 take links 1 to 3. The loop
    // goes on over the remaining rows to empty them, or links of the document before would stay
    // visible.
    for (std::int32_t row = 0; row < GlobalStringGrid.listCount(); ++row) {
        const bool used = row < count;
        GlobalStringGrid.setCell(row, 0, used ? doc.fGlobalLinksMatchingWord[row + 1] : QString());
        GlobalStringGrid.setCell(row, 1, used ? doc.fGlobalLinksTopicTitle[row + 1] : QString());
    }
}

// A grid never filled (no window set up) holds nothing to store.
void GeneralPage::SaveGlobalTopicLinks(HelpDocument &doc)
{
    // Leaving here keeps the document's own links; storing from a grid without rows could lose
    // them.
    if (!m_gridMade)
        return;
    // Rows still holding the links of the document before would be stored as this one's.
    ensureGrid();
    ::SaveGlobalTopicLinks(doc, GlobalLinkListGrid(GlobalStringGrid));
}

void GeneralPage::showGlobalLink(const HelpDocument &doc, std::int32_t n)
{
    // Nothing is lost by leaving: a load noted before the grid was made is still pending, and its
    // fill reads the links from the document at that time.
    if (!m_gridMade)
        return;
    ensureGrid();
    // Link 1 goes to row 0. In a grid of 50 rows link 50 goes to row 49, and link 51 is not shown.
    if (n < 1 || n - 1 >= GlobalStringGrid.listCount())
        return;
    GlobalStringGrid.setCell(n - 1, 0, doc.fGlobalLinksMatchingWord[n]);
    GlobalStringGrid.setCell(n - 1, 1, doc.fGlobalLinksTopicTitle[n]);
}


void GeneralPage::setFileLabel(const QString &path)
{
    FileLabel.setText(QStringLiteral("File: ") + ViewConst::UserPath(path));
}

void GeneralPage::enableFileWrites(bool enabled)
{
    // New and Open are not touched, so their state does not depend on whether the file may be
    // written.
    SaveFileBtn.setEnabled(enabled);
    SaveAsBtn.setEnabled(enabled);
    ReopenBtn.setEnabled(enabled);
}

void GeneralPage::setGridFont(const QString &family, std::int32_t size) { GlobalStringGrid.setTextFont(family, size); }

void GeneralPage::layout(int pageWidth, int pageHeight)
{
    FileLabel.setWidth(pageWidth - 13);
    // The grid keeps its top left corner, made at 215, 88, and takes up the rest of the page: a
    // page of 640 by 400 gives a width of 640 - 215 + 2 = 427 and a height of 400 - 88 + 8 = 320.
    GlobalStringGrid.setWidth(pageWidth - GlobalStringGrid.left() + 2);
    GlobalStringGrid.setHeight(pageHeight - GlobalStringGrid.top() + 8);
}
