#include "conditions/parent_topic.h"

#include "document/help_document.h"
#include "platform/yield.h"

std::int32_t GetParentTopicID(const HelpDocument &doc, std::int32_t i)
{
    if (i <= 1)
        return 0;
    const std::int32_t level = doc.fTopicLevel[i];
    std::int32_t p = i - 1;
    for (; p > 1; --p) {
        platform::yield();
        if (doc.fTopicLevel[p] < level)
            break;
    }
    return doc.fTopicLevel[p] < level ? p : 0;
}
