#pragma once

#include "document/document_host.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class HelpDocument;

// The pre-compiled keyword index: for each keyword of the topics shown on a platform, in
// ascending order ignoring case, the keyword, "<|>" and the title of each shown topic that
// carries it, then "$|~". "Alpha<|>One<|>Two$|~beta<|>Two$|~".

// True when topic i and every ancestor are marked shown in `shown` (1-based by topic).
bool PreCompiledParentState(const HelpDocument &doc, const std::vector<bool> &shown, std::int32_t i);

// Walks the keyword index of the topics marked in `counts` (1-based by topic): every
// distinct keyword (texts differing only in case are distinct) from cells 1 up to each
// topic's first empty cell, in ascending order ignoring case as StrList's exchange sort
// leaves them, each with the titles, in topic order and once each, of the counted topics
// carrying it in any case. `entry` gets the keyword's number from 1, the count, the keyword
// and the titles.
using KeywordEntryStep =
    std::function<void(std::int32_t j, std::int32_t n, const QString &keyword, const QStringList &titles)>;
void ForEachKeywordEntry(const HelpDocument &doc, const std::vector<bool> &counts, const KeywordEntryStep &entry);

// The index text for a platform code (-10 Mac OS X, -12 Windows, -13 Linux), with the
// topics' conditions evaluated as if the program ran there. Progress goes to the host.
QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode, DocumentHost &host);
