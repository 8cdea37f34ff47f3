#include "foundation/history_rec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

// A new record is made where memory held other values: every field must be set by the
// record itself, not left as the memory happened to be.
TEST(HistoryRecTest, NewRecordHoldsRoomForAHundredEntries)
{
    alignas(THistoryRec) unsigned char storage[sizeof(THistoryRec)];
    for (const unsigned char garbage : {0x01, 0xFF}) {
        std::memset(storage, garbage, sizeof storage);
        // Keeps the optimiser from dropping the fill as stores to memory about to be built on.
        asm volatile("" : : "r"(storage) : "memory");
        const THistoryRec *history = new (storage) THistoryRec;
        EXPECT_FALSE(history->fForContents) << int(garbage);
        EXPECT_FALSE(history->fEnabled) << int(garbage);
        EXPECT_EQ(history->fSelectedID, 0) << int(garbage);
        EXPECT_EQ(history->fCount, 0) << int(garbage);
        for (const auto *entries : {&history->fTopics, &history->fKeywords, &history->fFileName}) {
            ASSERT_EQ(entries->size(), 101u);
            for (const QString &s : *entries)
                EXPECT_TRUE(s.isNull()) << int(garbage);
        }
        history->~THistoryRec();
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
