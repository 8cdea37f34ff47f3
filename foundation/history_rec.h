#pragma once

#include <QString>
#include <array>
#include <cstdint>

// One back-and-forward topic history. Entries sit at elements 1 to fCount; element 0 is
// never used. A TopicHistory fills and walks it.
class THistoryRec
{
public:
    static constexpr std::int32_t kMaxEntries = 100;
    using Entries = std::array<QString, kMaxEntries + 1>;

    THistoryRec();

    bool fForContents = false; // Contents page's history, else the Index page's
    bool fEnabled = false;     // whether showing a topic records an entry
    std::int32_t fSelectedID = 0; // current entry, 0 when empty
    std::int32_t fCount = 0;
    Entries fTopics;
    Entries fKeywords;
    Entries fFileName;
};
