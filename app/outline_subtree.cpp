/*
 * Both functions walk the flat topic list forward from one topic until a level ends the run,
 * yielding at each step.
 */
#include "app/outline_subtree.h"

#include "document/help_document.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

std::int32_t lastTopic(const HelpDocument &doc) { return std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics); }

} // namespace

std::int32_t CountMyChildren(const HelpDocument &doc, std::int32_t i)
{
    const std::int32_t last = lastTopic(doc);
    if (i < 1 || i > last)
        return 0;
    // With levels 1, 2, 3, 2, 1 and i = 1, j stops at 5, which gives 3.
    std::int32_t j = i + 1;
    while (j <= last && doc.fTopicLevel[j] > doc.fTopicLevel[i]) {
        ++j;
        platform::yield();
    }
    return j - i - 1;
}

void ShiftSubtree(HelpDocument &doc, std::int32_t first, std::int32_t delta)
{
    const std::int32_t last = lastTopic(doc);
    if (first < 1 || first > last)
        return;
    // Kept from before the first pass: measured against first's already raised level, later
    // siblings would end the run.
    const std::int32_t level = doc.fTopicLevel[first];
    for (std::int32_t j = first; j <= last && doc.fTopicLevel[j] >= level; ++j) {
        doc.fTopicLevel[j] += delta;
        platform::yield();
    }
}
