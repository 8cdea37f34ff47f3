#pragma once

#include "document/help_document.h"

#include <QString>
#include <cstdint>

// Link definitions put into a model the way the Edit and General pages store them: a topic's
// own in its first empty cell, a global one after the last.
namespace testing_links {

inline void addLocal(HelpDocument &doc, std::int32_t t, const QString &words, const QString &target)
{
    std::int32_t j = 1;
    while (!doc.fTopicLinksMatchingWord[t][j].isEmpty())
        ++j;
    doc.fTopicLinksMatchingWord[t][j] = words;
    doc.fTopicLinksTopicTitle[t][j] = target;
}

inline std::int32_t addGlobal(HelpDocument &doc, const QString &words, const QString &target)
{
    const std::int32_t i = ++doc.fGlobalLinkCount;
    doc.fGlobalLinksMatchingWord[i] = words;
    doc.fGlobalLinksTopicTitle[i] = target;
    return i;
}

} // namespace testing_links
