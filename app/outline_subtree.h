#pragma once

#include <cstdint>

class HelpDocument;

// The topics form one flat list in outline order, each with a level; a topic's subtree is
// the topic and the unbroken run after it of topics deeper than it. These two delimit such
// runs for the outline commands. Both read and write levels of topics 1 to fTopicCount only.

// The number of topics in the subtree of topic i, i itself not counted.
std::int32_t CountMyChildren(const HelpDocument &doc, std::int32_t i);

// Adds delta to the level of topic first and of each following topic up to the first one
// whose level is below the level first had: the run covers first's later siblings and all
// their descendants too. Levels are not clamped.
void ShiftSubtree(HelpDocument &doc, std::int32_t first, std::int32_t delta);
