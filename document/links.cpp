// Link definitions: the words of a link tag name a target through the topic's own (local)
// definitions or the document's global ones. Words match as a whole text, ignoring case.
#include "document/help_document.h"
#include "platform/text_compare.h"

std::int32_t HelpDocument::HasLocalTopicLink(std::int32_t t, const QString &words, QString &target) const
{
    target.clear();
    if (t <= 0 || t > MaxTopics)
        return 0;
    for (std::int32_t j = 1; j <= MaxTopicCells && !fTopicLinksMatchingWord[t][j].isEmpty(); ++j) {
        if (platform::equalsIgnoringCase(words, fTopicLinksMatchingWord[t][j])) {
            target = fTopicLinksTopicTitle[t][j];
            return j;
        }
    }
    return 0;
}

std::int32_t HelpDocument::HasGlobalTopicLink(const QString &words, QString &target) const
{
    target.clear();
    for (std::int32_t i = 1; i <= std::min(fGlobalLinkCount, MaxGlobalLinks) && !fGlobalLinksMatchingWord[i].isEmpty();
         ++i) {
        if (platform::equalsIgnoringCase(words, fGlobalLinksMatchingWord[i])) {
            target = fGlobalLinksTopicTitle[i];
            return i;
        }
    }
    return 0;
}
