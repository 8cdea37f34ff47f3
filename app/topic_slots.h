#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// A topic made or removed at one slot of the outline; the topics behind move by one slot,
// every field with them.

// Puts a new empty topic with this title and level into slot `slot` (1 to fTopicCount + 1):
// no condition, ID, body, keywords or links; shown and expanded. The caller keeps
// fTopicCount below the model's bound.
void insertTopic(HelpDocument &doc, std::int32_t slot, std::int32_t level, const QString &title);

// Removes topic i. Its descendants stay: when the topic now in slot i lies more than one
// level below the topic before it (or is topic 1 and not at the top level), it moves up
// with its later siblings and everything under them, so the outline keeps its rule.
void removeTopic(HelpDocument &doc, std::int32_t i);
