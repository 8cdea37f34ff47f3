/*
 * Turns the outcome of reading an included document into text for the user. One switch yields
 * title and sentence together, so the two always speak of the same overflow, and the repair
 * counters become report lines. Nothing here changes the result.
 */
#include "tools/fusewick/include_result.h"

#include "document/help_document.h"

namespace {

// Both pointers refer to string literals, so a Capacity can be copied freely and owns nothing.
struct Capacity
{
    const char *title;
    const char *sentence;
};

Capacity capacityOf(IncludeResult::Overflow overflow)
{
    switch (overflow) {
    case IncludeResult::Overflow::Topics:
        return {"Too Many Topics", "The merged document would hold more than 2500 topics."};
    case IncludeResult::Overflow::Pictures:
        return {"Too Many Pictures", "The merged document would number pictures above 500."};
    case IncludeResult::Overflow::Actions:
        return {"Too Many Actions", "The merged document would hold more than 1000 actions."};
    case IncludeResult::Overflow::Tables:
        return {"Too Many Tables", "The merged document would hold more than 1000 tables."};
    case IncludeResult::Overflow::GlobalLinks:
        return {"Too Many Global Links", "The merged document would hold more than 2500 global links."};
    case IncludeResult::Overflow::None:
        break;
    }
    return {"", ""};
}

// The sentences spell the bounds as plain digits, so a changed bound stops the build here until
// they are reworded. The 500 in repairLines rests on the same check.
static_assert(HelpDocument::MaxTopics == 2500 && HelpDocument::MaxImages == 500 && HelpDocument::MaxTables == 1000
                  && ActionSlots::MaxAction == 1000 && HelpDocument::MaxGlobalLinks == 2500,
              "the refusals name the model's bounds");

} // namespace

QString IncludeResult::overflowTitle() const { return QString::fromLatin1(capacityOf(overflow).title); }

QString IncludeResult::overflowText() const { return QString::fromLatin1(capacityOf(overflow).sentence); }

QStringList IncludeResult::repairLines() const
{
    QStringList lines;
    const auto add = [&lines](std::int32_t count, const char *what) {
        // A count of 0 gives no line; a count of 3 tables gives "Table places without a table,
        // kept empty: 3".
        if (count > 0)
            lines << QString::fromLatin1(what) + QStringLiteral(": ") + QString::number(count);
    };
    add(picturesOutOfRange, "Pictures numbered 0 or below or above 500, left out");
    add(countsAboveChildren, "Counts larger than their lists, cut to the list");
    add(tablesWithoutRecords, "Table places without a table, kept empty");
    return lines;
}
