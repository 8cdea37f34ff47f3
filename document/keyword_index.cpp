#include "document/keyword_index.h"

#include "conditions/condition_language.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "foundation/str_list.h"
#include "platform/yield.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

bool PreCompiledParentState(const HelpDocument &doc, const std::vector<bool> &shown, std::int32_t i)
{
    // Up the chain of ancestors; a level structure cannot loop, each parent lies earlier.
    for (std::int32_t t = i; t > 0; t = GetParentTopicID(doc, t)) {
        if (t >= static_cast<std::int32_t>(shown.size()) || !shown[static_cast<std::size_t>(t)])
            return false;
    }
    return true;
}

void ForEachKeywordEntry(const HelpDocument &doc, const std::vector<bool> &counts, const KeywordEntryStep &entry)
{
    const std::int32_t topics = std::min(std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics),
                                         static_cast<std::int32_t>(counts.size()) - 1);
    // One pass over the cells gathers both the distinct keywords and, by their case-folded
    // form, the topics carrying them: matching each keyword against every topic's cells
    // would take keywords x topics x cells comparisons.
    StrList keywords;
    std::unordered_set<QString> collected;
    std::unordered_map<QString, std::vector<std::int32_t>> carriers;
    for (std::int32_t i = 1; i <= topics; ++i) {
        if (!counts[static_cast<std::size_t>(i)])
            continue;
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[i][k].isEmpty(); ++k) {
            const QString &keyword = doc.fTopicKeywords[i][k];
            if (collected.insert(keyword).second)
                keywords.AddStr(keyword);
            std::vector<std::int32_t> &topicsOf = carriers[keyword.toCaseFolded()];
            if (topicsOf.empty() || topicsOf.back() != i)
                topicsOf.push_back(i);
            platform::yield();
        }
        platform::yield();
    }
    keywords.AlphabetizeStr(false);

    const std::int32_t n = keywords.CountStr();
    for (std::int32_t j = 1; j <= n; ++j) {
        const QString keyword = keywords.GetStr(j);
        QStringList titles;
        if (const auto found = carriers.find(keyword.toCaseFolded()); found != carriers.end()) {
            for (const std::int32_t i : found->second)
                titles << doc.fTopicTitle[i];
        }
        platform::yieldSteps(static_cast<std::uint32_t>(topics));
        entry(j, n, keyword, titles);
        platform::yield();
    }
}

QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode, DocumentHost &host)
{
    host.progressStart(QStringLiteral("Building Index"));
    const std::int32_t topics = std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics);

    // The platform goes to this build's own condition calls only: an event handled during
    // one of its yields evaluates conditions for the running platform.
    std::vector<bool> shown(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i) {
        shown[static_cast<std::size_t>(i)] = ConditionState(doc, i, platformCode);
        platform::yield();
    }
    std::vector<bool> counts(static_cast<std::size_t>(topics) + 1, false);
    for (std::int32_t i = 1; i <= topics; ++i)
        counts[static_cast<std::size_t>(i)] = PreCompiledParentState(doc, shown, i);

    QString result;
    ForEachKeywordEntry(doc, counts, [&](std::int32_t j, std::int32_t n, const QString &keyword, const QStringList &titles) {
        host.progressUpdate(QStringLiteral("%1 of %2").arg(j).arg(n));
        result += keyword;
        for (const QString &title : titles) {
            result += QLatin1String("<|>");
            result += title;
        }
        result += QLatin1String("$|~");
    });
    host.progressClose();
    return result;
}
