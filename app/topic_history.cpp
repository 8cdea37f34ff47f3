#include "app/topic_history.h"

#include "platform/yield.h"

TopicHistory::TopicHistory(bool forContents, TopicHistoryHost &host) : m_host(host) { fForContents = forContents; }

void TopicHistory::AddTopicToHistory(const QString &title, const QString &keyword, const QString &fileName)
{
    if (fEnabled) {
        if (fSelectedID >= kMaxEntries) {
            // Full: the oldest entry makes room and the position stays on the last slot.
            for (std::int32_t n = 1; n < kMaxEntries; ++n) {
                fTopics[n] = fTopics[n + 1];
                fKeywords[n] = fKeywords[n + 1];
                fFileName[n] = fFileName[n + 1];
                platform::yield();
            }
            fSelectedID = kMaxEntries;
        } else {
            ++fSelectedID;
        }
        fCount = fSelectedID;
        fTopics[fCount] = title;
        fKeywords[fCount] = keyword;
        fFileName[fCount] = fileName;
    }
    SetUpHistoryBtns();
}

void TopicHistory::ClearHistory()
{
    fEnabled = true;
    fSelectedID = 0;
    fCount = 0;
    SetUpHistoryBtns();
}

void TopicHistory::SetUpHistoryBtns() { m_host.setHistoryTools(fSelectedID > 1, fSelectedID < fCount); }

void TopicHistory::GoBackInHistory() { stepInHistory(-1); }

void TopicHistory::GoForwardInHistory() { stepInHistory(1); }

void TopicHistory::stepInHistory(std::int32_t step)
{
    // The tools can show another history's state than the one the page steps in: a step
    // with no entry in its direction stays where it is.
    const std::int32_t from = fSelectedID;
    const std::int32_t to = from + step;
    if (to < 1 || to > fCount) {
        SetUpHistoryBtns();
        return;
    }
    fSelectedID = to;
    fEnabled = false;
    if (!m_host.showHistoryEntry(*this, to))
        fSelectedID = from;
    SetUpHistoryBtns();
    fEnabled = true;
}
