#pragma once

#include "app/topic_history.h"
#include "view/view_host.h"

#include <QString>
#include <cstdint>

class ContentsPage;
class DocumentOwner;
class IndexPage;

// What the navigation needs of the window it is in.
class NavigationHost
{
public:
    virtual ~NavigationHost() = default;
    virtual ViewHost::Page shownPage() const = 0;
    virtual void turnToPage(ViewHost::Page page) = 0;
    // A topic was shown or not found: the buttons follow what the page now shows.
    virtual void topicShown() = 0;
    virtual void setHistoryTools(bool backOn, bool forwardOn) = 0;
};

// Showing a topic on the Contents or Index page, found by its title, its ID or its slot, and
// the back and forward histories of those pages.
class Navigation : public TopicHistoryHost
{
public:
    Navigation(DocumentOwner &owner, ContentsPage &contents, IndexPage &index, NavigationHost &host);
    Navigation(const Navigation &) = delete;
    Navigation &operator=(const Navigation &) = delete;

    // The first shown topic of that title, ignoring case, unless its title is shown already;
    // an empty title shows no topic (on the Index page, its instructions).
    void ShowContentsTopic(const QString &title, bool forContents);
    // The topic in that slot of the document on the Contents page, unless it is shown
    // already; slot 0 shows no topic.
    void ShowContentsSlot(std::int32_t slot);
    // The first topic with that ID, ignoring case, chosen in the contents tree on the
    // Contents page. An unknown ID changes nothing.
    void GotoTopicID(const QString &topicID);
    void EmptyContentsTopic();
    void SelectContentsByTitle(const QString &title);

    // The history emptied, its page showing no topic chosen.
    void ClearHistory(TopicHistory &history);
    // A step in the history of the page shown: Contents, else Index.
    void BackBtnClick();
    void ForwardBtnClick();
    // The contents tree listed anew; a topic it selects again is not a step of the reader's.
    void rebuildContentsTree();

    void setHistoryTools(bool backOn, bool forwardOn) override;
    bool showHistoryEntry(const THistoryRec &history, std::int32_t entry) override;

    TopicHistory fContentsHistory{true, *this};
    TopicHistory fIndexHistory{false, *this};

private:
    // Topic t shown on its page, recorded under the title the caller named it by.
    void showTopicAt(std::int32_t t, const QString &title, bool forContents);
    TopicHistory &pageHistory();

    DocumentOwner &m_owner;
    ContentsPage &m_contents;
    IndexPage &m_index;
    NavigationHost &m_host;
    // The slot of the topic the Contents page shows, 0 for none: a title shared by two topics
    // does not tell which one it is.
    std::int32_t m_contentsSlot = 0;
};
