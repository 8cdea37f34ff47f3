/*
 * Exercises the condition language from single terms up to the visibility of topics.
 * ConditionParse turns an expression into numeric term codes stored in the document, and
 * ConditionEvaluate works over a range of those stored terms, so a result belongs to the latest
 * parse. Term positions count from 1. The conditionals come from the fixture unless a test
 * replaces them. The last tests move on to topics, whose state follows from a condition or from
 * the topics above them in the outline.
 */
#include "conditions/condition_language.h"
#include "conditions/parent_topic.h"
#include "conditions_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using Platforms = std::vector<std::int32_t>;
const Platforms kAll(std::begin(kPlatforms), std::end(kPlatforms));
const Platforms kNone;

// The operators have no precedence among themselves and apply from left to right, while "not"
// takes just the next operand. With A on and B and C off, "a or b and c" is (on or off) and off,
// which is off; "a or (b and c)" is on or off, which is on.
struct ExpressionCase
{
    const char *expression;
    bool valid;
    // Operators and parentheses count as terms: "(((beta)))" has six parentheses and one name, so
    // 7. A failed parse keeps what it stored, as "beta and (gamma" leaves 4.
    std::int32_t terms;  // terms stored by the parse
    Platforms holdsOn;   // the platform arguments it holds for (valid expressions only)
};

// Conditionals: Beta on, Gamma off, A on, B off, C off, Linux on.
const std::vector<ExpressionCase> kExpressions = {
    {"", true, 0, kAll},
    {"    ", true, 0, kAll},
    {"MacOSX", true, 1, {kRun, kMacOSX}},
    {"macosx", true, 1, {kRun, kMacOSX}},
    {"windows", true, 1, {kWindows}},
    {"macos9", true, 1, {kMacOS9}},
    {"linux", true, 1, {kLinux}},  // the platform, not the conditional Linux (on)
    {"MacOS9 OR Linux", true, 3, {kMacOS9, kLinux}},
    {"not windows", true, 2, {kRun, kMacOSX, kMacOS9, kLinux}},
    {"beta", true, 1, kAll},
    {"BETA", true, 1, kAll},
    {"(beta)", true, 3, kAll},
    {"(((beta)))", true, 7, kAll},
    {"not beta", true, 2, kNone},
    {"beta and windows", true, 3, {kWindows}},
    {"beta or windows", true, 3, kAll},
    {"beta xor macosx", true, 3, {kMacOS9, kWindows, kLinux}},
    {"a or b and c", true, 5, kNone},  // left to right: (a or b) and c
    {"a or (b and c)", true, 7, kAll},
    {"not a and b", true, 4, kNone},   // (not a) and b
    {"a and not b", true, 4, kAll},
    {"not not beta", true, 3, kAll},
    {"not not gamma", true, 3, kNone},
    {"not (beta or gamma)", true, 6, kNone},
    {"gamma xor not beta", true, 4, kNone},
    {"(beta)or(gamma)", true, 7, kAll},
    {"(a)or(b)", true, 7, kAll},
    {"delta", false, 0, {}},
    {"beta or delta", false, 2, {}},  // the unknown word is passed over, the rest still stored
    {"beta\tgamma", false, 0, {}},    // a tab joins two words into one term
    {"beta gamma", false, 2, {}},
    {"and beta", false, 2, {}},
    {"beta and", false, 2, {}},
    {"not", false, 1, {}},
    {"beta not", false, 2, {}},
    {"( beta", false, 2, {}},
    {"beta )", false, 2, {}},
    {"( )", false, 2, {}},
    {"(beta)(gamma)", false, 6, {}},
    {"beta ) or ( gamma", false, 5, {}},
    {"xor", false, 1, {}},
    {")", false, 1, {}},
    {"beta and (gamma", false, 4, {}},
};

} // namespace

using ConditionLanguageTest = ConditionsTest;

TEST_F(ConditionLanguageTest, ExpressionsParseAndEvaluatePerPlatform)
{
    for (const ExpressionCase &c : kExpressions) {
        SCOPED_TRACE(c.expression);
        const QString expression = QString::fromUtf8(c.expression);
        EXPECT_EQ(ConditionParse(*m_doc, expression), c.valid);
        EXPECT_EQ(m_doc->fConditionTermCount, c.terms);
        // An invalid expression has an empty holdsOn, which the loop below would take to mean that
        // it holds nowhere.
        if (!c.valid)
            continue;
        for (const std::int32_t platform : kPlatforms) {
            ASSERT_TRUE(ConditionParse(*m_doc, expression));
            // A platform missing from holdsOn must give false, so each row checks both outcomes
            // over the whole platform list.
            const bool holds = std::find(c.holdsOn.begin(), c.holdsOn.end(), platform) != c.holdsOn.end();
            EXPECT_EQ(ConditionEvaluate(*m_doc, 1, m_doc->fConditionTermCount, platform), holds)
                << "platform " << platform;
        }
    }
}

// A conditional is stored as its positive slot number and every other word as a negative code.
// Here Gamma is slot 2, so it gives 2, while the parentheses around the group give -5 and -6. The
// final "linux" gives -13 and not 6, the slot of the conditional Linux, because platform words are
// looked up ahead of names.
TEST_F(ConditionLanguageTest, ParseStoresTheTermCodes)
{
    ASSERT_TRUE(ConditionParse(*m_doc, "Not (Gamma XOR windows) and MacOS9 or linux"));
    const std::vector<std::int32_t> expected = {-4, -5, 2, -3, -12, -6, -1, -11, -2, -13};
    // Stops the test on a wrong count, so the loop compares only terms this parse stored.
    ASSERT_EQ(m_doc->fConditionTermCount, std::int32_t(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(m_doc->fConditionTerm[std::int32_t(k) + 1], expected[k]) << "term " << k + 1;
}

// Only spaces separate terms: they are skipped before a term, and those after it stay in the
// remaining text. A parenthesis is a term by itself and also ends the word before it, while a tab
// or "\r" is an ordinary character within a word. An empty term signals the end of the text.
TEST_F(ConditionLanguageTest, LexerTakesOneTermAndLeavesTheRest)
{
    struct Step
    {
        const char *term;
        const char *remaining;
    };
    struct LexCase
    {
        const char *text;
        std::vector<Step> steps;
    };
    const std::vector<LexCase> cases = {
        {"  beta or gamma", {{"beta", " or gamma"}, {"or", " gamma"}, {"gamma", ""}, {"", ""}}},
        {"(a)or(b)", {{"(", "a)or(b)"}, {"a", ")or(b)"}, {")", "or(b)"}, {"or", "(b)"},
                      {"(", "b)"}, {"b", ")"}, {")", ""}, {"", ""}}},
        {"a\tb\rc  ", {{"a\tb\rc", "  "}, {"", ""}}},
        {"   ", {{"", ""}}},
        {"not(", {{"not", "("}, {"(", ""}}},
    };
    for (const LexCase &c : cases) {
        SCOPED_TRACE(c.text);
        // Shared by all steps of a case, so each call starts where the previous one stopped.
        QString remaining = QString::fromUtf8(c.text);
        for (const Step &step : c.steps) {
            // A leftover value shows that the call overwrites the term even when nothing is left
            // to take.
            QString term = QStringLiteral("stale");
            ConditionNextTerm(remaining, term);
            EXPECT_EQ(term, QString::fromUtf8(step.term));
            EXPECT_EQ(remaining, QString::fromUtf8(step.remaining));
        }
    }
}

// Without a platform word the result must be the same for every platform argument. Only Beta on
// with Gamma off satisfies "beta and not gamma", which reads as beta and (not gamma).
TEST_F(ConditionLanguageTest, EvaluationFollowsTheConditionalStates)
{
    struct StateCase
    {
        bool beta, gamma, expected;
    };
    const std::vector<StateCase> cases = {
        {false, false, false}, {true, false, true}, {false, true, false}, {true, true, false}};
    for (const StateCase &c : cases) {
        setConditionalState("Beta", c.beta);
        setConditionalState("Gamma", c.gamma);
        for (const std::int32_t platform : kPlatforms) {
            ASSERT_TRUE(ConditionParse(*m_doc, "beta and not gamma"));
            EXPECT_EQ(ConditionEvaluate(*m_doc, 1, m_doc->fConditionTermCount, platform), c.expected)
                << "beta " << c.beta << " gamma " << c.gamma << " platform " << platform;
        }
    }
}

TEST_F(ConditionLanguageTest, NamesThatCannotBeReferredTo)
{
    // Each entry but Gamma is out of reach for its own reason. "Beta" and "beta" are the same name
    // when case is ignored, so neither is chosen; "my cond" splits at the space; "(x)" becomes
    // three terms, and no conditional is called plain "x".
    setConditionals({{"Beta", true}, {"beta", true}, {"Gamma", true}, {"and", true}, {"my cond", true},
                      {"(x)", true}});
    for (const char *expression : {"beta", "BETA or gamma", "not beta", "my cond", "(x)", "x"}) {
        EXPECT_FALSE(ConditionParse(*m_doc, expression)) << expression;
    }
    EXPECT_TRUE(ConditionParse(*m_doc, "gamma"));
    EXPECT_FALSE(ConditionParse(*m_doc, "and")) << "the operator wins over the conditional";
    // The term is stored even though the parse fails, which shows that the word was read as an
    // operator and not as slot 4.
    EXPECT_EQ(m_doc->fConditionTerm[1], ConditionTermCode::And);
}

TEST_F(ConditionLanguageTest, TheTermArrayHoldsAHundredTerms)
{
    // 99 "not" and one name: exactly 100 terms.
    QString hundred = QStringLiteral("not ").repeated(99) + QStringLiteral("beta");
    ASSERT_TRUE(ConditionParse(*m_doc, hundred));
    EXPECT_EQ(m_doc->fConditionTermCount, 100);
    // Beta is on, and an odd number of "not" (99) turns that into false.
    EXPECT_FALSE(ConditionEvaluate(*m_doc, 1, 100));

    // One more term does not fit: the parse fails without writing past the array.
    EXPECT_FALSE(ConditionParse(*m_doc, QStringLiteral("not ") + hundred));
    // The count stops at the capacity and does not go on to 101.
    EXPECT_EQ(m_doc->fConditionTermCount, 100);
    // Far past the limit: 200 times "beta or " and a last "beta" make 401 terms.
    EXPECT_FALSE(ConditionParse(*m_doc, QStringLiteral("beta or ").repeated(200) + QStringLiteral("beta")));

    // Every parse starts from a cleared array.
    ASSERT_TRUE(ConditionParse(*m_doc, "beta"));
    EXPECT_EQ(m_doc->fConditionTermCount, 1);
    EXPECT_EQ(m_doc->fConditionTerm[2], 0);
    EXPECT_EQ(m_doc->fConditionTerm[100], 0);
}

TEST_F(ConditionLanguageTest, EvaluationOfUncheckedTermsStaysInsideThem)
{
    // Terms that never passed validation: an unclosed group, a dangling operator.
    ASSERT_FALSE(ConditionParse(*m_doc, "( beta or"));
    // Three terms are stored: the parenthesis, beta and "or". The group ends with the last term,
    // and the operand missing after "or" counts as true.
    EXPECT_TRUE(ConditionEvaluate(*m_doc, 1, m_doc->fConditionTermCount));
    EXPECT_TRUE(ConditionEvaluate(*m_doc, 1, 500)) << "a last position past the array is cut to it";
    // One past the last position, 3. The operand must not move the position when there is nothing
    // to read, or a caller would drift further out of range.
    std::int32_t position = 4;
    EXPECT_TRUE(ConditionOperand(*m_doc, position, 3)) << "beyond last: true";
    EXPECT_EQ(position, 4);
}

TEST_F(ConditionLanguageTest, PlatformWordsOfTheRunningAndSimulatedPlatforms)
{
    const std::int32_t words[] = {kMacOSX, kMacOS9, kWindows, kLinux};
    for (const std::int32_t platform : kPlatforms) {
        for (const std::int32_t word : words) {
            // Not simulating stands for the running platform, so kRun is mapped to its code first;
            // any other argument matches just its own word.
            const bool expected = word == (platform == kRun ? PlatformCode::Running : platform);
            EXPECT_EQ(ConditionPlatformState(word, platform), expected) << word << " on " << platform;
        }
    }
    EXPECT_TRUE(ConditionPlatformState(kMacOSX)) << "the running platform by default";
}

TEST_F(ConditionLanguageTest, TopicConditionState)
{
    // A condition that does not parse leaves the topic shown, so a typing error cannot make it
    // vanish from the output.
    const std::vector<std::pair<const char *, std::vector<bool>>> cases = {
        // condition, then the state on the running platform and on Windows
        {"", {true, true}},
        {"windows", {false, true}},
        {"not windows and beta", {true, false}},
        {"delta", {true, true}},        // names no conditional: shown
        {"beta and (", {true, true}},   // invalid form: shown
        {"gamma", {false, false}},
    };
    m_doc->fTopicCount = 1;
    for (const auto &[condition, states] : cases) {
        m_doc->fTopicCondition[1] = QString::fromUtf8(condition);
        EXPECT_EQ(ConditionState(*m_doc, 1), states[0]) << condition;
        EXPECT_EQ(ConditionState(*m_doc, 1, kWindows), states[1]) << condition;
        // Asking again without a platform proves that the simulated one applied to that single
        // call.
        EXPECT_EQ(ConditionState(*m_doc, 1), states[0]) << condition << ": nothing of Windows stays";
    }
}

TEST_F(ConditionLanguageTest, ParentTopicsAndTheirStates)
{
    // Outline:  1 (0)  2 (1)  3 (2)  4 (2)  5 (1)  6 (0)  7 (3, under 6)
    const std::int32_t levels[] = {0, 1, 2, 2, 1, 0, 3};
    // The parent is the nearest earlier topic with a lower level, and 0 means none. Topic 5 at
    // level 1 passes over 4, 3 and 2 to reach 1, and topic 7 at level 3 belongs to 6 although
    // levels 1 and 2 are skipped.
    const std::int32_t parents[] = {0, 1, 2, 2, 1, 0, 6};
    m_doc->fTopicCount = 7;
    for (std::int32_t i = 1; i <= 7; ++i) {
        m_doc->fTopicLevel[i] = levels[i - 1];
        m_doc->fTopicState[i] = true;
    }
    for (std::int32_t i = 1; i <= 7; ++i)
        EXPECT_EQ(GetParentTopicID(*m_doc, i), parents[i - 1]) << "topic " << i;

    m_doc->fTopicState[1] = false;  // the grandparent of 3 and 4
    m_doc->fTopicState[5] = false;
    // One topic that is off hides everything below it: 2, 3 and 4 are on themselves but hang under
    // topic 1. Topics 6 and 7 form a separate branch and stay shown.
    const bool shown[] = {false, false, false, false, false, true, true};
    for (std::int32_t i = 1; i <= 7; ++i)
        EXPECT_EQ(IsParentState(*m_doc, i), shown[i - 1]) << "topic " << i;

    m_doc->fTopicState[1] = true;
    // A topic's own state counts as well: 4 is hidden while its sibling 3, with the same parents,
    // is shown.
    m_doc->fTopicState[4] = false;
    EXPECT_TRUE(IsParentState(*m_doc, 3));
    EXPECT_FALSE(IsParentState(*m_doc, 4));
    EXPECT_TRUE(IsParentState(*m_doc, 1)) << "a top-level topic shows by its own state";
}
