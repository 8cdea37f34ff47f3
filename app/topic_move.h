#pragma once

#include <cstdint>

class HelpDocument;

// Moving a block of topics, from slot `from` and its next `children` topics, in front of
// the topic at slot `to`, and re-levelling the block by `offset`.

enum class TopicMoveResult {
    Moved,
    IntoItself, // the To topic lies inside the block, behind its first topic: nothing moves
    NoTopic,    // from or to names no topic: nothing moves
};

// The block lands in front of the To topic (with from == to it stays and is only
// re-levelled). The offset is limited so that the block's first topic is at the top level
// in slot 1, else at most one level below its new predecessor and not above the top level;
// the block keeps its inner shape. Topic 1 is brought to the top level where the block
// leaves it, and the topics right behind the block are brought up to one level below its
// last topic; the place the block leaves is not repaired otherwise.
TopicMoveResult moveTopics(HelpDocument &doc, std::int32_t from, std::int32_t to, std::int32_t children,
                           std::int32_t offset);

// Where the topic at slot s stands after a move of this block that was carried out.
std::int32_t slotAfterMove(std::int32_t s, std::int32_t from, std::int32_t to, std::int32_t children);
