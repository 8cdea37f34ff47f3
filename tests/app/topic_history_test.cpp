/*
 * Checks the list of visited topics behind the back and forward tools, with a recording host in
 * place of the window. Adding a topic appends it after the current position; a step asks the host
 * to show the neighbouring entry and moves only if the host says it opened. Recording is off
 * during that call, since showing a topic would otherwise record it again. The history passes the
 * state of both tools to the host, and the tests read it there.
 */
#include "app/topic_history.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The window as a history sees it: the tools' state it was last given and each entry it was
// asked to show. Showing an entry shows its topic, which records it as the window does.
class RecordingHistoryHost : public TopicHistoryHost
{
public:
    void setHistoryTools(bool backOn, bool forwardOn) override
    {
        back = backOn;
        forward = forwardOn;
    }
    // The recording flag is noted before the topic is added back, so it shows the state the
    // history had set when it made the call.
    bool showHistoryEntry(const THistoryRec &history, std::int32_t entry) override
    {
        shown << history.fTopics[entry];
        recordingWhileShown << history.fEnabled;
        if (showing)
            showing->AddTopicToHistory(history.fTopics[entry], history.fKeywords[entry], history.fFileName[entry]);
        return opens;
    }

    bool back = false;
    bool forward = false;
    bool opens = true;
    // Not owned. While null, showing an entry records nothing; a test sets it to make the host add
    // the topic from within the step.
    TopicHistory *showing = nullptr;
    QStringList shown;
    QList<bool> recordingWhileShown;
};

class TopicHistoryTest : public ::testing::Test
{
protected:
    TopicHistoryTest() { m_history.ClearHistory(); }

    // The file name alternates between F0 and F1, so an entry whose file name did not move along
    // with its topic is noticed.
    void showTopics(int from, int to)
    {
        for (int i = from; i <= to; ++i)
            m_history.AddTopicToHistory(QStringLiteral("T %1").arg(i), QString(), QStringLiteral("F%1").arg(i % 2));
    }
    void steps(int back, int forward)
    {
        for (int n = 0; n < back; ++n)
            m_history.GoBackInHistory();
        for (int n = 0; n < forward; ++n)
            m_history.GoForwardInHistory();
    }

    // Must stand before m_history, which is constructed with a reference to it.
    RecordingHistoryHost m_host;
    TopicHistory m_history{true, m_host};
};

// The 101st topic pushes out T 1 and moves the rest down by one: entry 1 becomes T 2 with F0, and
// entry 100 is T 101 with F1. The position stays on the newest entry, so only back is on.
TEST_F(TopicHistoryTest, AFullHistoryDropsItsOldestEntry)
{
    showTopics(1, 101);
    EXPECT_EQ(m_history.fCount, THistoryRec::kMaxEntries);
    EXPECT_EQ(m_history.fSelectedID, THistoryRec::kMaxEntries);
    EXPECT_EQ(m_history.fTopics[1], QStringLiteral("T 2"));
    EXPECT_EQ(m_history.fFileName[1], QStringLiteral("F0")) << "each entry keeps its own document";
    EXPECT_EQ(m_history.fTopics[100], QStringLiteral("T 101"));
    EXPECT_EQ(m_history.fFileName[100], QStringLiteral("F1"));
    EXPECT_TRUE(m_host.back);
    EXPECT_FALSE(m_host.forward);
}

struct StepCase
{
    const char *name;
    int shown, back, forward;
    int thenShow; // 0: none
    // Entries count from 1; position 0 occurs only in an empty history.
    int position, count;
    const char *lastShown; // the entry the last step showed; empty when no step showed one
    bool backOn, forwardOn;
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class TopicHistorySteps : public TopicHistoryTest, public ::testing::WithParamInterface<StepCase>
{
};

// In the last case, two steps back from 5 lead to entry 3; showing T 9 then writes entry 4 and
// cuts off the old 4 and 5, leaving position and count at 4. T 3 stays the last shown, because
// adding a topic does not go through the host.
TEST_P(TopicHistorySteps, PositionCountAndToolsFollowTheSteps)
{
    const StepCase &c = GetParam();
    showTopics(1, c.shown);
    steps(c.back, c.forward);
    if (c.thenShow)
        showTopics(c.thenShow, c.thenShow);
    EXPECT_EQ(m_history.fSelectedID, c.position);
    EXPECT_EQ(m_history.fCount, c.count);
    EXPECT_EQ(m_host.shown.isEmpty() ? QString() : m_host.shown.last(), QString::fromUtf8(c.lastShown));
    EXPECT_EQ(m_host.back, c.backOn);
    EXPECT_EQ(m_host.forward, c.forwardOn);
    EXPECT_TRUE(m_history.fEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TopicHistorySteps,
    ::testing::Values(StepCase{"EmptyHistoryStepsNowhere", 0, 3, 3, 0, 0, 0, "", false, false},
                      StepCase{"OneEntryStepsNowhere", 1, 2, 2, 0, 1, 1, "", false, false},
                      StepCase{"BackPastTheFirstStaysThere", 5, 9, 0, 0, 1, 5, "T 1", false, true},
                      StepCase{"ForwardPastTheLastStaysThere", 5, 2, 7, 0, 5, 5, "T 5", true, false},
                      StepCase{"BackThenForwardMidway", 10, 6, 2, 0, 6, 10, "T 6", true, true},
                      StepCase{"NewTopicAfterStepsBackDropsTheForwardOnes", 5, 2, 0, 9, 4, 4, "T 3", true, false}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

// The host adds each topic while it is being shown. If that were recorded, the step back to T 2
// would cut off T 3, and the step forward would find nothing.
TEST_F(TopicHistoryTest, WhileAStepShowsItsEntryNothingIsRecorded)
{
    showTopics(1, 3);
    m_host.showing = &m_history;
    steps(2, 1);
    EXPECT_EQ(m_host.shown, (QStringList{QStringLiteral("T 2"), QStringLiteral("T 1"), QStringLiteral("T 2")}));
    EXPECT_EQ(m_host.recordingWhileShown, (QList<bool>{false, false, false}));
    EXPECT_EQ(m_history.fCount, 3);
    EXPECT_EQ(m_history.fSelectedID, 2);
    EXPECT_TRUE(m_history.fEnabled);
    // From position 2, T 7 takes the place of T 3, so the count stays 3.
    showTopics(7, 7);
    EXPECT_EQ(m_history.fCount, 3) << "recording again after the step";
    EXPECT_EQ(m_history.fTopics[3], QStringLiteral("T 7"));
}

// The host is asked for T 2 but reports failure, so position and tools remain as before the step,
// and recording must still come back on.
TEST_F(TopicHistoryTest, AnEntryWhoseDocumentDoesNotOpenKeepsThePosition)
{
    showTopics(1, 3);
    m_host.opens = false;
    m_history.GoBackInHistory();
    EXPECT_EQ(m_host.shown, QStringList{QStringLiteral("T 2")});
    EXPECT_EQ(m_history.fSelectedID, 3);
    EXPECT_TRUE(m_history.fEnabled);
    EXPECT_TRUE(m_host.back);
    EXPECT_FALSE(m_host.forward);
}

TEST_F(TopicHistoryTest, ClearingEmptiesAndRecordsAgain)
{
    showTopics(1, 3);
    m_history.GoBackInHistory();
    // Clearing has to switch recording on again by itself, which the topic added afterwards
    // proves.
    m_history.fEnabled = false;
    m_history.ClearHistory();
    EXPECT_EQ(m_history.fCount, 0);
    EXPECT_EQ(m_history.fSelectedID, 0);
    EXPECT_FALSE(m_host.back);
    EXPECT_FALSE(m_host.forward);
    showTopics(4, 4);
    EXPECT_EQ(m_history.fCount, 1);
    EXPECT_EQ(m_history.fTopics[1], QStringLiteral("T 4"));
}

} // namespace
