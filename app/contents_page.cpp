/*
 * Builds and runs the page that pairs the contents tree with the topic being read. The constructor
 * adds the controls to the window, assigns them to the page and creates both views, but the views
 * get their canvases only in bindViews. Until then, layout, slider moves and font changes touch
 * the controls alone, guarded by m_viewsBound. The title label also serves as state: showTopic
 * fills it, forgetShownTopic empties it, and shownTitle reads it to tell whether a topic is shown.
 */
#include "app/contents_page.h"

#include "app/document_fonts.h"
#include "app/page_controls.h"
#include "app/view_canvas.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/page_panel.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/window.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QColor>

namespace {

constexpr auto kContentsPage = static_cast<std::int32_t>(ViewHost::Page::Contents);

// Returns the control it was given, so adding it to the page can happen inside the initializer
// that binds the reference member.
template <class T>
T &onContentsPage(platform::PagePanel &panel, T &control)
{
    panel.addToPage(control, kContentsPage);
    return control;
}

} // namespace

ContentsPage::ContentsPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &viewHost)
    : m_window(window), m_panel(panel), m_doc(doc),
      ContentsSplitter(onContentsPage(panel, window.add<platform::Canvas>(QStringLiteral("ContentsSplitter"), 169, 190, 8, 20))),
      ContentsScrollBar(onContentsPage(panel, window.add<platform::ScrollBar>(QStringLiteral("ContentsScrollBar"), 624, 63, 16, 280))),
      ContentsTreeView(onContentsPage(panel, window.add<platform::Canvas>(QStringLiteral("ContentsTreeView"), 0, 29, 148, 392))),
      ContentsTreeScrollBar(
          onContentsPage(panel, window.add<platform::ScrollBar>(QStringLiteral("ContentsTreeScrollBar"), 151, 28, 15, 393))),
      ContentsTopicImage(onContentsPage(panel, window.add<platform::Canvas>(QStringLiteral("ContentsTopicImage"), 180, 62, 443, 280))),
      ContentsLabelPanel(
          onContentsPage(panel, window.add<platform::StaticText>(QStringLiteral("ContentsLabelPanel"), 180, 29, 460, 25))),
      ContentsTitleLabel(
          onContentsPage(panel, window.add<platform::StaticText>(QStringLiteral("ContentsTitleLabel"), 185, 29, 437, 25))),
      ContentsTopicMemo(
          onContentsPage(panel, window.add<platform::EditField>(QStringLiteral("ContentsTopicMemo"), 180, 63, 432, 280, true)))
{
    ::splitterGrip(ContentsSplitter);
    // A topic scrolls by the pixel, a tree by the row.
    verticalScrollBar(ContentsScrollBar, 1);
    verticalScrollBar(ContentsTreeScrollBar, TTreeView::RowHeight);
    titleLabel(ContentsTitleLabel);
    ContentsLabelPanel.setOpaque(QColor(255, 255, 255));
    // The memo stays hidden here while the topic is drawn on ContentsTopicImage, yet layout,
    // slider and font changes still keep it in step with that canvas.
    ContentsTopicMemo.setVisible(false);

    fContentsTreeView = std::make_unique<TTreeView>(doc, viewHost, TTreeView::Kind::ContentsTree);
    fContentsTopicView = std::make_unique<TTopicView>(doc, viewHost, ViewHost::Page::Contents, ContentsTitleLabel);
    // Asked anew at each call, so the view follows page turns. The callback holds `this`, which
    // stays valid because the page cannot be copied.
    fContentsTopicView->isPageShowing = [this] { return pageShows(); };

    // The topic draws only while its page shows; the tree draws on any page.
    bindViewCanvas<TTopicView>(ContentsTopicImage, ContentsScrollBar, [this] { return fContentsTopicView.get(); },
                               [this] { return pageShows(); });
    bindViewCanvas<TTreeView>(ContentsTreeView, ContentsTreeScrollBar, [this] { return fContentsTreeView.get(); },
                              [] { return true; });
}

// Defined here because the header only forward-declares the two view classes, and unique_ptr needs
// their full types to delete them.
ContentsPage::~ContentsPage() = default;

bool ContentsPage::pageShows() const { return m_panel.value() == kContentsPage; }

void ContentsPage::bindViews()
{
    fContentsTreeView->Init(&ContentsTreeView, &ContentsTreeScrollBar);
    fContentsTopicView->Init(&ContentsTopicImage, &ContentsScrollBar);
    // Set last, once both views have a canvas and a scroll bar, since the other methods take it as
    // leave to call AdjustSize.
    m_viewsBound = true;
}

void ContentsPage::layout(int pw, int ph, int wh)
{
    sizeTopicArea(ContentsTitleLabel, ContentsTopicImage, ContentsTopicMemo, ContentsScrollBar, pw, wh);
    ContentsTreeView.setHeight(ph);
    ContentsTreeScrollBar.setHeight(ph);
    // The panel runs to the page's right edge: with a page 640 wide and the panel at 180, it
    // becomes 460 wide.
    ContentsLabelPanel.setWidth(pw - ContentsLabelPanel.left());
    // Places the grip's top 16 below half the page height, in whole pixels: a height of 393 gives
    // 196 + 16 = 212.
    ContentsSplitter.setTop(ph / 2 + 16);
    // The views come last so that they adjust to the sizes just set.
    if (m_viewsBound) {
        fContentsTreeView->AdjustSize();
        fContentsTopicView->AdjustSize();
    }
}

// Applies `d` as given, with no limit of its own, so the caller must keep it in range. With d = 20
// the tree grows from 148 to 168 and its scroll bar moves from 151 to 171, which keeps the gap
// between them. The title narrows by the same 20 it moves, so its right edge stays put.
void ContentsPage::AdjustContentsSlider(std::int32_t d)
{
    moveBy(ContentsSplitter, d);
    widenBy(ContentsTreeView, d);
    moveBy(ContentsTreeScrollBar, d);
    widenBy(ContentsTitleLabel, -d);
    shiftBy(ContentsTopicImage, d);
    shiftBy(ContentsTopicMemo, d);
    shiftBy(ContentsLabelPanel, d);
    moveBy(ContentsTitleLabel, d); // the panel's child goes with it
    if (m_viewsBound)
        fContentsTopicView->AdjustSize();
    m_window.redraw();
}

platform::Canvas &ContentsPage::splitterGrip() { return ContentsSplitter; }

platform::Control &ContentsPage::splitterPane() { return ContentsTreeView; }

platform::Canvas &ContentsPage::topicCanvas() { return ContentsTopicImage; }

void ContentsPage::showTopic(const QString &label, const QString &body)
{
    m_titleLabel.show(label);
    fContentsTopicView->LoadTopic(body);
}

// With the title empty, SetBtnState disables Print on this page the next time it runs.
void ContentsPage::forgetShownTopic() { m_titleLabel.show(QString()); }

QString ContentsPage::shownTitle() const { return m_titleLabel.title(); }

// Goes from tree row to topic number to title: if fSelected is 3 and fList[3] is 12, the result is
// fTopicTitle[12].
QString ContentsPage::selectedTitle() const
{
    const TTreeView &tree = *fContentsTreeView;
    // Row 0 and below count as no choice, so a list of 5 entries accepts rows 1 to 4.
    if (tree.fSelected <= 0 || tree.fSelected >= std::int32_t(tree.fList.size()))
        return {};
    const std::int32_t topic = tree.fList[std::size_t(tree.fSelected)];
    // Topic numbers start at 1 and MaxTopics itself is valid; an entry outside that range gives an
    // empty title instead of reading past the array.
    return topic >= 1 && topic <= HelpDocument::MaxTopics ? m_doc.fTopicTitle[topic] : QString();
}

void ContentsPage::setTopicFont(const QString &family, std::int32_t size)
{
    // The title takes the family but keeps its size of 18; only the topic text follows `size`.
    ContentsTitleLabel.setTextFont(family, 18);
    ContentsTopicMemo.setTextFont(family, size);
    // On a hidden page only the controls' fonts change; the views are not adjusted.
    if (pageShows() && m_viewsBound) {
        fContentsTreeView->AdjustSize();
        fContentsTopicView->AdjustSize();
    }
}
