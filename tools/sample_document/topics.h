#pragma once

#include <cstdint>
#include <vector>

// One topic of the sample document: its place in the contents, its texts and keywords.
// Bodies are in the document's mark-up; "\r" breaks lines as the program does.
struct SampleTopic
{
    std::int32_t level;
    const char *title;
    const char *id;
    const char *condition;
    std::vector<const char *> keywords;
    const char *body;
    // Local links: matching words and the title they lead to.
    std::vector<std::pair<const char *, const char *>> links = {};
};

const std::vector<SampleTopic> &sampleTopics();

// Words every topic may link, and the topics they lead to.
const std::vector<std::pair<const char *, const char *>> &sampleGlobalLinks();
