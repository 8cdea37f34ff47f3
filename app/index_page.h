#pragma once

#include "app/title_label.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class HelpDocument;
class TTopicView;
class ViewHost;

namespace platform {
class Canvas;
class Control;
class EditField;
class ListBox;
class PagePanel;
class ScrollBar;
class StaticText;
class Window;
} // namespace platform

// What the Index page needs of the window it is on.
class IndexPageHost
{
public:
    virtual ~IndexPageHost() = default;
    // Shows the topic of that title on the Index page (forContents false); an empty title
    // shows the page's instructions.
    virtual void ShowContentsTopic(const QString &title, bool forContents) = 0;
    // While the keyword list fills, a change of the chosen topic is not followed.
    virtual void setChangeTopicEnabled(bool enabled) = 0;
};

// The Index page: the keywords of the document's shown topics, each opening to the titles
// of its topics, found by typing their start; the topic chosen is shown beside the list.
class IndexPage
{
public:
    IndexPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &viewHost,
              IndexPageHost &host);
    ~IndexPage();
    IndexPage(const IndexPage &) = delete;
    IndexPage &operator=(const IndexPage &) = delete;

    // The view draws on its canvas from here on (the window's creation is done).
    void bindViews();
    void layout(int pageWidth, int pageHeight, int windowHeight);
    void AdjustIndexSlider(std::int32_t d);
    platform::Canvas &splitterGrip();
    platform::Control &splitterPane();
    platform::Canvas &topicCanvas();

    // The keyword list filled from the topics, or from the index stored in the document.
    void BuildKeywordTree();
    void PreCompiledKeywordTree();
    void ExpandRowOfListbox(platform::ListBox &list, std::int32_t row);
    void IndexTreeView_ExpandRow(std::int32_t row);
    void IndexTreeView_CollapseRow(std::int32_t row);
    void IndexTreeViewChange();
    void IndexSearchEditChange();

    // The page about to show: its keyword list filled again when stale, the search field
    // taking the typing.
    void enter();
    // The topics were replaced: the keyword list is filled anew now when the page shows,
    // else when it is first needed.
    void keywordsChanged();
    // The keyword list holds the document's keywords; called by every road that reads it.
    void ensureKeywordList();
    // The topic shown: its title as the label shows it ("&" doubled) and its body.
    void showTopic(const QString &label, const QString &body);
    // The title label emptied, the topic left drawn.
    void forgetShownTopic();
    // No row chosen and no title shown.
    void clearChoice();
    // The shown topic's title; empty when none is shown.
    QString shownTitle() const;
    // The title of the topic chosen in the list (a keyword's row names its topics); empty
    // for none.
    QString selectedTitle() const;
    // The keyword a topic shown on the page belongs to: the nearest keyword row at or above
    // the chosen row, or with none chosen the last keyword listing the title.
    std::optional<QString> keywordRowFor(const QString &title) const;
    // A history entry's topic chosen again: its keyword opened and its row chosen; shown
    // with no row chosen when the list no longer holds it.
    void showHistoryEntry(const QString &keyword, const QString &title);
    void setSearchCaption(const QString &caption);
    void setTopicFont(const QString &family, std::int32_t size);

    std::unique_ptr<TTopicView> fIndexTopicView;
    // The topics changed since the list was filled: it is filled again when the page shows.
    bool fRebuildIndex = false;

private:
    bool pageShows() const;
    // The whole title of the topic a topic row stands for.
    QString topicTitleAt(int row) const;
    // A fill of the list asked for while one runs (from an event during its yields) waits
    // for it to end, so two fills never interleave their rows.
    enum class IndexFill { None, Live, Stored };
    bool beginIndexFill(IndexFill fill);
    void endIndexFill();

    platform::Window &m_window;
    platform::PagePanel &m_panel;
    HelpDocument &m_doc;
    IndexPageHost &m_host;
    bool m_viewsBound = false;
    bool m_fillingIndex = false;
    IndexFill m_pendingFill = IndexFill::None;

    platform::StaticText &SearchTitle;
    platform::EditField &IndexSearchEdit;
    platform::ListBox &IndexTreeView;
    platform::Canvas &IndexTopicImage;
    platform::ScrollBar &IndexScrollBar;
    platform::Canvas &IndexSplitter;
    platform::EditField &IndexTopicMemo;
    platform::StaticText &IndexLabelPanel;
    platform::StaticText &IndexTitleLabel;
    TitleLabel m_titleLabel{IndexTitleLabel};
};
