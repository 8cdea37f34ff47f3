#pragma once

#include "foundation/running_platform.h"

#include <QString>
#include <QStringView>
#include <cstdint>

class HelpDocument;

// The codes a condition expression is parsed into, one per term, in fConditionTerm. A term
// of 1 to 40 is the index of a conditional; the platform words use the platform codes.
namespace ConditionTermCode {
inline constexpr std::int32_t And = -1;
inline constexpr std::int32_t Or = -2;
inline constexpr std::int32_t Xor = -3;
inline constexpr std::int32_t Not = -4;
inline constexpr std::int32_t Open = -5;
inline constexpr std::int32_t Close = -6;
} // namespace ConditionTermCode

// The condition language works on the document's one term array: a parse replaces it, so
// a parse and the evaluation of its terms run back to back. Parsing and evaluation never
// yield to the event loop, so no event can parse another expression in between.
//
// `platform` is the platform the platform words are evaluated for: a platform code, or 0
// (PlatformCode::NotSimulated) for the running platform. Only the pre-compiled keyword index
// passes another platform, and only to its own calls.

// Whether topic i's own condition lets it show. A condition that does not parse shows.
bool ConditionState(HelpDocument &doc, std::int32_t i, std::int32_t platform = PlatformCode::Running);

// Fills fConditionTerm and fConditionTermCount from the expression; true when it is a valid
// expression. A word that names no conditional, or more terms than the array holds, fails.
bool ConditionParse(HelpDocument &doc, const QString &expression);

// Takes the next term off the front of remaining; an empty term means the text is used up.
// Terms are runs of characters other than blank and parentheses; each parenthesis is a term.
void ConditionNextTerm(QString &remaining, QString &term);
// The same lexing over a view: the term from position on, position moved past it.
QStringView nextConditionTerm(QStringView text, qsizetype &position);

// Appends a term code; false (and nothing stored) when the array is full.
bool ConditionAddTerm(HelpDocument &doc, std::int32_t code);

// Whether terms 1 to fConditionTermCount form a valid expression; no terms is valid.
bool ConditionValidate(const HelpDocument &doc);

// The value of terms first to last: operators applied left to right, equal precedence.
bool ConditionEvaluate(const HelpDocument &doc, std::int32_t first, std::int32_t last,
                       std::int32_t platform = PlatformCode::Running);
// The value of the operand at position, which moves past it; true beyond last.
bool ConditionOperand(const HelpDocument &doc, std::int32_t &position, std::int32_t last,
                      std::int32_t platform = PlatformCode::Running);
// Whether a platform word holds on the platform.
bool ConditionPlatformState(std::int32_t code, std::int32_t platform = PlatformCode::Running);

// Whether topic i and all its ancestors show, by the states the last contents tree rebuild
// stored in fTopicState.
bool IsParentState(const HelpDocument &doc, std::int32_t i);
