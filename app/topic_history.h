#pragma once

#include "foundation/history_rec.h"

#include <QString>
#include <cstdint>

// What a history needs of the window it serves: the Back and Forward tools it sets, and the
// topic of an entry it steps to shown again.
class TopicHistoryHost
{
public:
    virtual ~TopicHistoryHost() = default;
    virtual void setHistoryTools(bool backOn, bool forwardOn) = 0;
    // The topic of entry `entry` shown again, its document opened first when it is another.
    // False when that document could not be opened: the history stays where it was.
    virtual bool showHistoryEntry(const THistoryRec &history, std::int32_t entry) = 0;
};

// The back and forward history of one viewing page: the topics shown on it, in order, each
// with its keyword (Index page) and document. Showing a topic while the history records adds
// an entry after the current one and drops those beyond it.
class TopicHistory : public THistoryRec
{
public:
    TopicHistory(bool forContents, TopicHistoryHost &host);

    void AddTopicToHistory(const QString &title, const QString &keyword, const QString &fileName);
    // No entries, recording again.
    void ClearHistory();
    void SetUpHistoryBtns();
    void GoBackInHistory();
    void GoForwardInHistory();

private:
    // One step, -1 back or +1 forward; a step past either end does nothing. While the entry
    // is shown again nothing is recorded.
    void stepInHistory(std::int32_t step);

    TopicHistoryHost &m_host;
};
