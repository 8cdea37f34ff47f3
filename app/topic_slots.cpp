/*
 * Opens or closes one slot in the document's parallel per-topic arrays, whose topics count from 1.
 * Both functions adjust fTopicCount and shift the topics behind by copying neighbours, yielding
 * after each copy; a slot out of range changes nothing.
 */
#include "app/topic_slots.h"

#include "app/outline_subtree.h"
#include "document/help_document.h"
#include "platform/yield.h"

void insertTopic(HelpDocument &doc, std::int32_t slot, std::int32_t level, const QString &title)
{
    if (doc.fTopicCount >= HelpDocument::MaxTopics || slot < 1 || slot > doc.fTopicCount + 1)
        return;
    ++doc.fTopicCount;
    // From the end down, so no topic is overwritten before it is copied: inserting at slot 2 of 4
    // copies 4 to 5, 3 to 4, then 2 to 3.
    for (std::int32_t j = doc.fTopicCount; j > slot; --j) {
        doc.CopyTopic(j, j - 1);
        platform::yield();
    }
    doc.fTopicTitle[slot] = title;
    doc.fTopicCondition[slot].clear();
    doc.fTopicState[slot] = true;
    doc.fTopicID[slot].clear();
    doc.fTopicLevel[slot] = level;
    doc.fTopicExpanded[slot] = true;
    doc.fTopicBody[slot].clear();
    // Whole rows, not only their first cells: nothing a removed topic left in this slot can
    // come back behind the first empty cell.
    doc.fTopicKeywords[slot] = {};
    doc.fTopicLinksMatchingWord[slot] = {};
    doc.fTopicLinksTopicTitle[slot] = {};
    doc.fTopicLinksIsUsed[slot] = {};
}

void removeTopic(HelpDocument &doc, std::int32_t i)
{
    if (i < 1 || i > doc.fTopicCount || doc.fTopicCount > HelpDocument::MaxTopics)
        return;
    for (std::int32_t k = i; k < doc.fTopicCount; ++k) {
        doc.CopyTopic(k, k + 1);
        platform::yield();
    }
    --doc.fTopicCount;
    if (i > doc.fTopicCount)
        return;
    if (i == 1) {
        if (doc.fTopicLevel[1] > 0)
            ShiftSubtree(doc, 1, -doc.fTopicLevel[1]);
    } else if (doc.fTopicLevel[i] > doc.fTopicLevel[i - 1] + 1) {
        // Levels 0, 1, 2 without the middle topic leave 0, 2; the shift is 0 + 1 - 2 = -1, which
        // gives 0, 1.
        ShiftSubtree(doc, i, doc.fTopicLevel[i - 1] + 1 - doc.fTopicLevel[i]);
    }
}
