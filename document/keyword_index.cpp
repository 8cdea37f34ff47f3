#include "document/keyword_index.h"

#include "conditions/condition_language.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "foundation/str_list.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

bool TopicHasKeyword(const HelpDocument &doc, std::int32_t i, const QString &keyword)
{
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[i][k].isEmpty(); ++k) {
        if (platform::equalsIgnoringCase(doc.fTopicKeywords[i][k], keyword))
            return true;
    }
    return false;
}

bool PreCompiledParentState(const HelpDocument &doc, const std::vector<bool> &shown, std::int32_t i)
{
    // Up the chain of ancestors; a level structure cannot loop, each parent lies earlier.
    for (std::int32_t t = i; t > 0; t = GetParentTopicID(doc, t)) {
        if (t >= static_cast<std::int32_t>(shown.size()) || !shown[static_cast<std::size_t>(t)])
            return false;
    }
    return true;
}

QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode, DocumentHost &host)
{
    host.progressStart(QStringLiteral("Building Index"));
    const std::int32_t topics = std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics);

    std::vector<bool> shown(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i) {
        shown[static_cast<std::size_t>(i)] = ConditionState(doc, i, platformCode);
        platform::yield();
    }
    std::vector<bool> counts(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i)
        counts[static_cast<std::size_t>(i)] = PreCompiledParentState(doc, shown, i);

    StrList keywords;
    for (std::int32_t i = 1; i <= topics; ++i) {
        if (!counts[static_cast<std::size_t>(i)])
            continue;
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[i][k].isEmpty(); ++k) {
            if (!keywords.HasStr(doc.fTopicKeywords[i][k], true))
                keywords.AddStr(doc.fTopicKeywords[i][k]);
            platform::yield();
        }
        platform::yield();
    }
    keywords.AlphabetizeStr(false);

    QString result;
    const std::int32_t n = keywords.CountStr();
    for (std::int32_t j = 1; j <= n; ++j) {
        host.progressUpdate(QStringLiteral("%1 of %2").arg(j).arg(n));
        const QString keyword = keywords.GetStr(j);
        result += keyword;
        for (std::int32_t i = 1; i <= topics; ++i) {
            if (counts[static_cast<std::size_t>(i)] && TopicHasKeyword(doc, i, keyword)) {
                result += QLatin1String("<|>");
                result += doc.fTopicTitle[i];
            }
            platform::yield();
        }
        result += QLatin1String("$|~");
        platform::yield();
    }
    host.progressClose();
    return result;
}
