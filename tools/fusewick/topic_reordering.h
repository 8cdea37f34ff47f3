#pragma once

#include <cstdint>

class HelpDocument;

// Exchanges everything of topic slots x and y: title, ID, level, body, condition, state,
// expanded flag and every link and keyword cell. x = y changes nothing.
void SwitchTopics(HelpDocument &doc, std::int32_t x, std::int32_t y);

// Moves the topics appended after slot topicBase (up to fTopicCount) as one block behind the
// main document's topic of the chosen pop-up row (row r shows topic r + 1), keeping the
// order inside the block and among the main topics. Row -1 (none chosen) puts the block
// first; a row past the main topics counts as the last of them, which leaves the block at
// the end. The block turns into place by exchanges inside the merged topics alone, so no
// slot past fTopicCount is touched and every merge that fits the model can be placed.
void ReorderTopics(HelpDocument &doc, std::int32_t topicBase, std::int32_t chosenRow);
