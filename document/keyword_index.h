#pragma once

#include "document/document_host.h"

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// The pre-compiled keyword index: for each keyword of the topics shown on a platform, in
// ascending order ignoring case, the keyword, "<|>" and the title of each shown topic that
// carries it, then "$|~". "Alpha<|>One<|>Two$|~beta<|>Two$|~".

// True when one of the topic's keywords (up to the first empty cell) equals the keyword,
// ignoring case.
bool TopicHasKeyword(const HelpDocument &doc, std::int32_t i, const QString &keyword);

// True when topic i and every ancestor are marked shown in `shown` (1-based by topic).
bool PreCompiledParentState(const HelpDocument &doc, const std::vector<bool> &shown, std::int32_t i);

// The index text for a platform code (-10 Mac OS X, -12 Windows, -13 Linux), with the
// topics' conditions evaluated as if the program ran there. Progress goes to the host.
QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode, DocumentHost &host);
