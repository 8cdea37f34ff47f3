#pragma once

#include <cstdint>

class HelpDocument;

// The outline is a flat list: the parent of topic i is the nearest earlier topic with a
// smaller fTopicLevel, 0 when there is none (always for topic 1). A backward scan that
// yields at every step; the model keeps no index of parents.
std::int32_t GetParentTopicID(const HelpDocument &doc, std::int32_t i);
