/*
 * Turns a condition expression into integer codes in the document's term array, checks their order
 * and works out their truth value. ConditionState runs the whole path for a topic: ConditionParse
 * splits the text, stores a code for each term and ends with ConditionValidate, then
 * ConditionEvaluate reads the codes back. ConditionEvaluate and ConditionOperand call each other,
 * once more for each nested group. Terms and conditionals are both numbered from 1, and position
 * arguments are passed by reference so that each step continues where the last one stopped.
 */
#include "conditions/condition_language.h"

#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "platform/text_compare.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMaxTerms = HelpDocument::MaxConditionTerms;

// The words of the language, which always win over a conditional of the same name.
struct Word
{
    // Must be lower case, as ConditionParse compares it exactly with text it has lowered.
    QStringView text;
    std::int32_t code;
};
constexpr Word kWords[] = {
    {u"and", ConditionTermCode::And},      {u"or", ConditionTermCode::Or},
    {u"xor", ConditionTermCode::Xor},      {u"not", ConditionTermCode::Not},
    {u"(", ConditionTermCode::Open},       {u")", ConditionTermCode::Close},
    {u"macosx", PlatformCode::MacOSX},     {u"macos9", PlatformCode::MacOS9},
    {u"windows", PlatformCode::Windows},   {u"linux", PlatformCode::Linux},
};

// Relies on the platform codes running downwards from MacOSX to Linux; a code outside that range
// would not count as a platform word.
bool isPlatformWord(std::int32_t code)
{
    return code <= PlatformCode::MacOSX && code >= PlatformCode::Linux;
}

bool isBinaryOperator(std::int32_t code)
{
    return code == ConditionTermCode::And || code == ConditionTermCode::Or || code == ConditionTermCode::Xor;
}

// Clamped so that a count out of range cannot index past the names: -1 gives 0 and 45 gives 40.
std::int32_t conditionalCount(const HelpDocument &doc)
{
    return std::clamp(doc.fConditionalCount, 0, HelpDocument::MaxConditionals);
}

std::int32_t termCount(const HelpDocument &doc)
{
    return std::clamp(doc.fConditionTermCount, 0, kMaxTerms);
}

} // namespace

// The result points into text, which must outlive it. Only the space character separates words, so
// a tab becomes part of one. For "a (b" the calls return "a", "(" and "b", leaving position at 1,
// 3 and 4, and then an empty view.
QStringView nextConditionTerm(QStringView text, qsizetype &position)
{
    const qsizetype size = text.size();
    while (position < size && text[position] == u' ')
        ++position;
    if (position >= size)
        return {};
    const qsizetype start = position;
    if (text[position] == u'(' || text[position] == u')')
        return text.mid(start, ++position - start);
    while (position < size) {
        const QChar c = text[position];
        if (c == u' ' || c == u'(' || c == u')')
            break;
        ++position;
    }
    return text.mid(start, position - start);
}

void ConditionNextTerm(QString &remaining, QString &term)
{
    qsizetype position = 0;
    // Copied to a string before remaining is changed, because the view points into its characters.
    term = nextConditionTerm(remaining, position).toString();
    if (term.isEmpty())
        remaining.clear();
    else
        remaining.remove(0, position);
}

bool ConditionAddTerm(HelpDocument &doc, std::int32_t code)
{
    if (doc.fConditionTermCount >= kMaxTerms)
        return false;
    // Raised before storing, so the first term lands in slot 1.
    ++doc.fConditionTermCount;
    doc.fConditionTerm[doc.fConditionTermCount] = code;
    return true;
}

// With Cond1 as conditional 1, "Cond1 and not Windows" is stored as 1, -1, -4 and the Windows
// code. An unknown word makes the result false but the later terms are still stored; a full array
// ends the parse at once. Either way the array no longer holds the previous expression.
bool ConditionParse(HelpDocument &doc, const QString &expression)
{
    // Kept in a local variable because the term views below point into it.
    const QString text = expression.toLower();
    doc.fConditionTermCount = 0;
    doc.fConditionTerm.fill(0);

    bool failed = false;
    qsizetype position = 0;
    for (;;) {
        const QStringView term = nextConditionTerm(text, position);
        if (term.isEmpty())
            break;
        const auto word = std::find_if(std::begin(kWords), std::end(kWords),
                                       [&](const Word &w) { return w.text == term; });
        if (word != std::end(kWords)) {
            if (!ConditionAddTerm(doc, word->code))
                return false;
            continue;
        }
        const QString name = term.toString();
        bool matched = false;
        // The search goes on after a match, so a name shared by two conditionals stores two
        // operands in a row, which ConditionValidate rejects.
        for (std::int32_t n = 1; n <= conditionalCount(doc); ++n) {
            if (!platform::equalsIgnoringCase(doc.fConditionalName[n], name))
                continue;
            matched = true;
            if (!ConditionAddTerm(doc, n))
                return false;
        }
        if (!matched)
            failed = true;
    }
    return !failed && ConditionValidate(doc);
}

// Alternates between expecting an operand and expecting an operator. "not ( 1 or 2 )" passes: not
// and the parenthesis still expect an operand, 1 satisfies it, or asks for another, 2 supplies it
// and the closing parenthesis brings openGroups back to 0. "1 2" fails at its second term.
bool ConditionValidate(const HelpDocument &doc)
{
    const std::int32_t count = termCount(doc);
    if (count == 0)
        return true;
    const std::int32_t conditionals = conditionalCount(doc);
    bool operandExpected = true;
    std::int32_t openGroups = 0;
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t code = doc.fConditionTerm[k];
        if (operandExpected) {
            if ((code >= 1 && code <= conditionals) || isPlatformWord(code))
                operandExpected = false;
            else if (code == ConditionTermCode::Open)
                ++openGroups;
            else if (code != ConditionTermCode::Not)
                return false;
        } else {
            // A closing parenthesis completes an operand, so an operator or another one may
            // follow. The count drops only for a closing parenthesis, and below zero it had no
            // opening one.
            if (isBinaryOperator(code))
                operandExpected = true;
            else if (code != ConditionTermCode::Close || --openGroups < 0)
                return false;
        }
    }
    // The loop alone lets through terms that stop too early: "1 and" and "not" fail here by their
    // last code, "( 1" by its open group.
    const std::int32_t firstCode = doc.fConditionTerm[1];
    const std::int32_t lastCode = doc.fConditionTerm[count];
    if (openGroups != 0 || isBinaryOperator(firstCode) || firstCode == ConditionTermCode::Close)
        return false;
    return !isBinaryOperator(lastCode) && lastCode != ConditionTermCode::Not
           && lastCode != ConditionTermCode::Open;
}

bool ConditionPlatformState(std::int32_t code, std::int32_t platform)
{
    return code == PlatformCode::effective(platform);
}

// Reads one operand: a conditional, a platform word, a negated operand or a group. The true beyond
// last is what makes an empty condition, and an empty group, hold.
bool ConditionOperand(const HelpDocument &doc, std::int32_t &position, std::int32_t last,
                      std::int32_t platform)
{
    last = std::min(last, kMaxTerms);
    if (position > last)
        return true;
    if (position < 1)
        return false;
    const std::int32_t code = doc.fConditionTerm[position];
    if (code >= 1 && code <= HelpDocument::MaxConditionals) {
        ++position;
        return doc.fConditionalState[code];
    }
    if (isPlatformWord(code)) {
        ++position;
        return ConditionPlatformState(code, platform);
    }
    if (code == ConditionTermCode::Not) {
        ++position;
        // The negation takes just the next operand, so "not a or b" means "(not a) or b".
        return !ConditionOperand(doc, position, last, platform);
    }
    if (code == ConditionTermCode::Open) {
        // An unclosed group (only in terms that were not validated) runs to last.
        std::int32_t close = position + 1;
        // Finds the matching parenthesis by depth. In "( 1 and ( 2 or 3 ) )" the depth is 2 from
        // slot 4, 1 at slot 8 and 0 at slot 9, so slots 2 to 8 are evaluated and position becomes
        // 10.
        for (std::int32_t depth = 1; close <= last; ++close) {
            const std::int32_t c = doc.fConditionTerm[close];
            depth += c == ConditionTermCode::Open ? 1 : c == ConditionTermCode::Close ? -1 : 0;
            if (depth == 0)
                break;
        }
        const bool value = ConditionEvaluate(doc, position + 1, close - 1, platform);
        position = close + 1;
        return value;
    }
    // Any other code is no operand: the value is false and position stays where it is.
    return false;
}

// With 1 and 2 true and 3 false, "1 or 2 and 3" is false: the or gives true first, then the and
// with 3 gives false.
bool ConditionEvaluate(const HelpDocument &doc, std::int32_t first, std::int32_t last,
                       std::int32_t platform)
{
    last = std::min(last, kMaxTerms);
    std::int32_t position = first;
    bool result = ConditionOperand(doc, position, last, platform);
    while (position >= 1 && position <= last && isBinaryOperator(doc.fConditionTerm[position])) {
        const std::int32_t op = doc.fConditionTerm[position];
        ++position;
        // Read even when the result is already settled, because this call is what moves position
        // past the operand.
        const bool operand = ConditionOperand(doc, position, last, platform);
        if (op == ConditionTermCode::And)
            result = result && operand;
        else if (op == ConditionTermCode::Or)
            result = result || operand;
        else
            result = result != operand;
    }
    return result;
}

// Replaces the document's terms with those of topic i, which is why doc is not const.
bool ConditionState(HelpDocument &doc, std::int32_t i, std::int32_t platform)
{
    if (!ConditionParse(doc, doc.fTopicCondition[i]))
        return true;
    return ConditionEvaluate(doc, 1, doc.fConditionTermCount, platform);
}

// Starts at topic i itself and climbs until a hidden topic or the top level, where the parent is
// 0. It reads stored states and evaluates no condition, so a condition changed since they were
// stored has no effect here.
bool IsParentState(const HelpDocument &doc, std::int32_t i)
{
    for (std::int32_t t = i;;) {
        if (!doc.fTopicState[t])
            return false;
        t = GetParentTopicID(doc, t);
        if (t == 0)
            return true;
    }
}
