#pragma once

#include "app/title_label.h"

#include <QString>
#include <cstdint>
#include <memory>

class HelpDocument;
class TTopicView;
class TTreeView;
class ViewHost;

namespace platform {
class Canvas;
class Control;
class EditField;
class PagePanel;
class ScrollBar;
class StaticText;
class Window;
} // namespace platform

// The Contents page: the contents tree beside the topic chosen in it, under the topic's title.
// The tree's choice reaches the views' host; the page shows what it is given.
class ContentsPage
{
public:
    ContentsPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &viewHost);
    ~ContentsPage();
    ContentsPage(const ContentsPage &) = delete;
    ContentsPage &operator=(const ContentsPage &) = delete;

    // The views draw on their canvases from here on (the window's creation is done).
    void bindViews();
    void layout(int pageWidth, int pageHeight, int windowHeight);
    void AdjustContentsSlider(std::int32_t d);
    platform::Canvas &splitterGrip();
    platform::Control &splitterPane();
    // The canvas the topic is drawn on: printing sizes the window by it, and the launch
    // waits for its first paint.
    platform::Canvas &topicCanvas();

    // The topic shown: its title as the label shows it ("&" doubled) and its body.
    void showTopic(const QString &label, const QString &body);
    // The title label emptied, the topic left drawn: the next topic shows even when it has
    // the same title.
    void forgetShownTopic();
    // The shown topic's title; empty when none is shown.
    QString shownTitle() const;
    // The title of the topic chosen in the tree; empty for none.
    QString selectedTitle() const;
    void setTopicFont(const QString &family, std::int32_t size);

    std::unique_ptr<TTreeView> fContentsTreeView;
    std::unique_ptr<TTopicView> fContentsTopicView;

private:
    bool pageShows() const;

    platform::Window &m_window;
    platform::PagePanel &m_panel;
    HelpDocument &m_doc;
    bool m_viewsBound = false;

    platform::Canvas &ContentsSplitter;
    platform::ScrollBar &ContentsScrollBar;
    platform::Canvas &ContentsTreeView;
    platform::ScrollBar &ContentsTreeScrollBar;
    platform::Canvas &ContentsTopicImage;
    platform::StaticText &ContentsLabelPanel;
    platform::StaticText &ContentsTitleLabel;
    platform::EditField &ContentsTopicMemo;
    TitleLabel m_titleLabel{ContentsTitleLabel};
};
