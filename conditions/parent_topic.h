#pragma once

#include <cstdint>

class HelpDocument;

// The outline is a flat list: the parent of topic i is the nearest earlier topic with a
// smaller fTopicLevel, 0 when there is none (always for topic 1). A backward scan that
// yields at every step; the model keeps no index of parents.
std::int32_t GetParentTopicID(const HelpDocument &doc, std::int32_t i);

// Whether topic i is listed under its parent: it has none, or its direct parent is expanded.
bool IsParentExpanded(const HelpDocument &doc, std::int32_t i);

// Expands every ancestor of topic i, so that it would be listed were its conditions to hold.
void ExpandParentTopics(HelpDocument &doc, std::int32_t i);
