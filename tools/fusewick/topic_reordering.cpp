#include "tools/fusewick/topic_reordering.h"

#include "document/help_document.h"
#include "platform/yield.h"

#include <algorithm>
#include <utility>

namespace {

// Reverses the order of topic slots first..last.
void reverseTopics(HelpDocument &doc, std::int32_t first, std::int32_t last)
{
    for (; first < last; ++first, --last) {
        SwitchTopics(doc, first, last);
        platform::yield();
    }
}

} // namespace

void SwitchTopics(HelpDocument &doc, std::int32_t x, std::int32_t y)
{
    if (x == y)
        return;
    std::swap(doc.fTopicTitle[x], doc.fTopicTitle[y]);
    std::swap(doc.fTopicID[x], doc.fTopicID[y]);
    std::swap(doc.fTopicLevel[x], doc.fTopicLevel[y]);
    std::swap(doc.fTopicBody[x], doc.fTopicBody[y]);
    std::swap(doc.fTopicCondition[x], doc.fTopicCondition[y]);
    std::swap(doc.fTopicState[x], doc.fTopicState[y]);
    std::swap(doc.fTopicExpanded[x], doc.fTopicExpanded[y]);
    std::swap(doc.fTopicLinksMatchingWord[x], doc.fTopicLinksMatchingWord[y]);
    std::swap(doc.fTopicLinksTopicTitle[x], doc.fTopicLinksTopicTitle[y]);
    std::swap(doc.fTopicLinksIsUsed[x], doc.fTopicLinksIsUsed[y]);
    std::swap(doc.fTopicKeywords[x], doc.fTopicKeywords[y]);
}

// The main topics after the chosen one and the appended block trade places: a rotation of
// slots d + 2 to N, made of three reversals (the tail of the main topics, the block, then
// both together).
void ReorderTopics(HelpDocument &doc, std::int32_t topicBase, std::int32_t chosenRow)
{
    const std::int32_t merged = doc.fTopicCount;
    const std::int32_t a = std::clamp(topicBase, 0, merged);
    const std::int32_t d = std::clamp(chosenRow, -1, a - 1);
    const std::int32_t first = d + 2;
    if (a == merged || first > a)
        return;
    reverseTopics(doc, first, a);
    reverseTopics(doc, a + 1, merged);
    reverseTopics(doc, first, merged);
}
