/*
 * Walks the flat topic list backwards to find parents, and reads or sets the expanded flag of the
 * topics found.
 */
#include "conditions/parent_topic.h"

#include "document/help_document.h"
#include "platform/yield.h"

std::int32_t GetParentTopicID(const HelpDocument &doc, std::int32_t i)
{
    if (i <= 1)
        return 0;
    const std::int32_t level = doc.fTopicLevel[i];
    std::int32_t p = i - 1;
    for (; p > 1; --p) {
        platform::yield();
        if (doc.fTopicLevel[p] < level)
            break;
    }
    // The loop stops at topic 1 without comparing it, so the test is repeated here. Levels 1, 2,
    // 3, 2 give topic 4 the parent 1.
    return doc.fTopicLevel[p] < level ? p : 0;
}

bool IsParentExpanded(const HelpDocument &doc, std::int32_t i)
{
    const std::int32_t parent = GetParentTopicID(doc, i);
    return parent == 0 || doc.fTopicExpanded[parent];
}

void ExpandParentTopics(HelpDocument &doc, std::int32_t i)
{
    for (std::int32_t t = GetParentTopicID(doc, i); t != 0; t = GetParentTopicID(doc, t))
        doc.fTopicExpanded[t] = true;
}
