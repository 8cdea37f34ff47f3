#pragma once

#include <cstdint>

class HelpDocument;

// The edit palette's single-topic steps on topic i of the outline. Each returns the slot
// where the topic stands afterwards, or 0 when the step does not apply and nothing changed.

// One level left (not topic 1, not at the top level). Its own descendants come with it;
// its later siblings stay and so become its children.
std::int32_t outdentTopic(HelpDocument &doc, std::int32_t i);

// One level right, when it has a previous sibling: it becomes that sibling's last child and
// its own children become its siblings.
std::int32_t indentTopic(HelpDocument &doc, std::int32_t i);

// Exchanged with the topic below or above; its children stay where they are. Only the two
// exchanged topics are brought within the level rule (topic 1 at the top, each at most one
// level below the topic before it).
std::int32_t moveTopicDown(HelpDocument &doc, std::int32_t i);
std::int32_t moveTopicUp(HelpDocument &doc, std::int32_t i);
