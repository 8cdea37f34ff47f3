#include "foundation/history_rec.h"

#include <gtest/gtest.h>

TEST(HistoryRecTest, NewRecordHoldsRoomForAHundredEntries)
{
    const THistoryRec history;
    EXPECT_FALSE(history.fForContents);
    EXPECT_FALSE(history.fEnabled);
    EXPECT_EQ(history.fSelectedID, 0);
    EXPECT_EQ(history.fCount, 0);
    EXPECT_EQ(THistoryRec::kMaxEntries, 100);
    for (const auto *entries : {&history.fTopics, &history.fKeywords, &history.fFileName}) {
        ASSERT_EQ(entries->size(), 101u);
        for (const QString &s : *entries)
            EXPECT_TRUE(s.isEmpty());
    }
}

// Entries 1 to 100 are all usable, and each array keeps its own text.
TEST(HistoryRecTest, EveryEntryKeepsItsThreeTexts)
{
    THistoryRec history;
    for (std::int32_t i = 1; i <= THistoryRec::kMaxEntries; ++i) {
        history.fTopics[i] = QString("Topic %1").arg(i);
        history.fKeywords[i] = QString("key %1").arg(i);
        history.fFileName[i] = QString("File %1").arg(i);
    }
    history.fCount = THistoryRec::kMaxEntries;
    history.fSelectedID = 100;

    const THistoryRec copy = history;
    EXPECT_EQ(copy.fTopics[100], "Topic 100");
    EXPECT_EQ(copy.fKeywords[1], "key 1");
    EXPECT_EQ(copy.fFileName[50], "File 50");
    EXPECT_TRUE(copy.fTopics[0].isEmpty());
}
