/*
 * Steps one topic through the outline, which is a flat list of slots with a level each. Indent and
 * outdent change levels only; the moves exchange neighbouring slots and then clamp both levels.
 */
#include "app/topic_levels.h"

#include "app/outline_subtree.h"
#include "document/help_document.h"

namespace {

bool isTopic(const HelpDocument &doc, std::int32_t i) { return i >= 1 && i <= doc.fTopicCount && i <= HelpDocument::MaxTopics; }

// Topic i brought to at most one level below topic i - 1 (to the top level as topic 1).
void clampBelowPredecessor(HelpDocument &doc, std::int32_t i)
{
    if (i == 1)
        doc.fTopicLevel[1] = 0;
    else if (doc.fTopicLevel[i] > doc.fTopicLevel[i - 1])
        doc.fTopicLevel[i] = doc.fTopicLevel[i - 1] + 1;
}

} // namespace

std::int32_t outdentTopic(HelpDocument &doc, std::int32_t i)
{
    if (!isTopic(doc, i) || i == 1 || doc.fTopicLevel[i] <= 0)
        return 0;
    --doc.fTopicLevel[i];
    // Levels 2, 3 have become 1, 3: the child is now too deep and shifts by 1 + 1 - 3 = -1, to 2.
    if (i < doc.fTopicCount && doc.fTopicLevel[i + 1] > doc.fTopicLevel[i] + 1)
        ShiftSubtree(doc, i + 1, doc.fTopicLevel[i] + 1 - doc.fTopicLevel[i + 1]);
    return i;
}

std::int32_t indentTopic(HelpDocument &doc, std::int32_t i)
{
    // A topic deeper than the one before it is already its first child and can go no further.
    if (!isTopic(doc, i) || i == 1 || doc.fTopicLevel[i] > doc.fTopicLevel[i - 1])
        return 0;
    ++doc.fTopicLevel[i];
    return i;
}

// Exchanges go through slot 0, the model's scratch slot.
std::int32_t moveTopicDown(HelpDocument &doc, std::int32_t i)
{
    if (!isTopic(doc, i) || i >= doc.fTopicCount)
        return 0;
    doc.CopyTopic(0, i + 1);
    doc.CopyTopic(i + 1, i);
    doc.CopyTopic(i, 0);
    // Upper slot first, because the lower one is measured against its final level.
    clampBelowPredecessor(doc, i);
    clampBelowPredecessor(doc, i + 1);
    return i + 1;
}

std::int32_t moveTopicUp(HelpDocument &doc, std::int32_t i)
{
    if (!isTopic(doc, i) || i == 1)
        return 0;
    doc.CopyTopic(0, i - 1);
    doc.CopyTopic(i - 1, i);
    clampBelowPredecessor(doc, i - 1);
    doc.CopyTopic(i, 0);
    clampBelowPredecessor(doc, i);
    return i - 1;
}
