#include "app/topic_move.h"

#include "app/outline_subtree.h"
#include "document/help_document.h"
#include "platform/yield.h"

#include <numeric>

namespace {

// Slots first..last turned so that the topic at `middle` comes to `first` (as std::rotate
// does), by cycles through the scratch slot 0: every field travels, one copy per topic.
void rotateTopics(HelpDocument &doc, std::int32_t first, std::int32_t middle, std::int32_t last)
{
    const std::int32_t n = last - first + 1;
    const std::int32_t k = middle - first;
    if (k <= 0 || k >= n)
        return;
    const std::int32_t cycles = std::gcd(n, k);
    for (std::int32_t c = 0; c < cycles; ++c) {
        doc.CopyTopic(0, first + c);
        std::int32_t j = c;
        for (;;) {
            const std::int32_t next = (j + k) % n;
            if (next == c)
                break;
            doc.CopyTopic(first + j, first + next);
            j = next;
            platform::yield();
        }
        doc.CopyTopic(first + j, 0);
    }
}

// The slot where the block starts once it has been taken out of the list.
std::int32_t destination(std::int32_t from, std::int32_t to, std::int32_t children)
{
    return from < to ? to - children - 1 : to;
}

} // namespace

TopicMoveResult moveTopics(HelpDocument &doc, std::int32_t from, std::int32_t to, std::int32_t children,
                           std::int32_t offset)
{
    const std::int32_t count = doc.fTopicCount;
    if (from < 1 || to < 1 || from > count || to > count || count > HelpDocument::MaxTopics || children < 0 ||
        from + children > count)
        return TopicMoveResult::NoTopic;
    if (from < to && to <= from + children)
        return TopicMoveResult::IntoItself;

    const std::int32_t n = children;
    const std::int32_t d = destination(from, to, n);
    if (from != to) {
        // Taken out: the block goes to the end and the list without it is 1..rest.
        rotateTopics(doc, from, from + n + 1, count);
        const std::int32_t rest = count - n - 1;
        if (rest > 0 && doc.fTopicLevel[1] > 0) {
            doc.fTopicCount = rest;
            ShiftSubtree(doc, 1, -doc.fTopicLevel[1]);
            doc.fTopicCount = count;
        }
        // Put in front of the To topic.
        rotateTopics(doc, d, rest + 1, count);
    }

    if (d == 1)
        offset = -doc.fTopicLevel[1];
    else if (doc.fTopicLevel[d] + offset > doc.fTopicLevel[d - 1])
        offset = doc.fTopicLevel[d - 1] + 1 - doc.fTopicLevel[d];
    else if (doc.fTopicLevel[d] + offset < 0)
        offset = -doc.fTopicLevel[d];
    for (std::int32_t s = d; s <= d + n; ++s)
        doc.fTopicLevel[s] += offset;

    const std::int32_t end = d + n;
    if (end < count && doc.fTopicLevel[end + 1] > doc.fTopicLevel[end] + 1)
        ShiftSubtree(doc, end + 1, doc.fTopicLevel[end] + 1 - doc.fTopicLevel[end + 1]);
    return TopicMoveResult::Moved;
}

std::int32_t slotAfterMove(std::int32_t s, std::int32_t from, std::int32_t to, std::int32_t children)
{
    const std::int32_t d = destination(from, to, children);
    if (s >= from && s <= from + children)
        return d + (s - from);
    const std::int32_t withoutBlock = s > from + children ? s - children - 1 : s;
    return withoutBlock >= d ? withoutBlock + children + 1 : withoutBlock;
}
