/*
 * Checks how conditional blocks in a topic's text are resolved and how a conditional's use in a
 * topic is detected. StripConditionalText edits the text in place, dropping the marker lines and
 * the bodies whose expression fails, and returns whether an expression could not be parsed.
 * ConditionalUsedInTopic only looks for a name, in the topic's condition and in the start markers
 * of its body, and accepts expressions that would not parse. Both work on the conditionals and the
 * term storage of the fixture's document.
 */
#include "conditions/conditional_blocks.h"
#include "conditions_fixture.h"

#include <vector>

namespace {

// After a block is resolved, the text is searched again with the kept body in place. In "block
// inside a kept block" the outer start pairs with the first end marker and leaves "A", the gamma
// marker, "B" and "C" before the second end marker; that pair is then dropped with B and C, so
// only A and D remain.
struct BlockCase
{
    const char *name;
    const char *text;  // "\r" is the line break
    std::int32_t platform;
    const char *expected;
    // True when some block's expression did not parse. Such a block keeps its body, so the reader
    // loses no text; an empty expression holds and is no error.
    bool unparsed;
};

// Conditionals: Beta on, Gamma off.
const std::vector<BlockCase> kBlocks = {
    {"no markers", "Intro\rOutro\r", kRun, "Intro\rOutro\r", false},
    {"example, platform word fails",
     "Intro\r#ifcondition windows\rOnly on Windows.\r#endcondition\rOutro\r", kRun, "Intro\rOutro\r", false},
    {"example, platform word holds",
     "Intro\r#ifcondition windows\rOnly on Windows.\r#endcondition\rOutro\r", kWindows,
     "Intro\rOnly on Windows.\rOutro\r", false},
    {"two blocks, each by its own condition",
     "#ifcondition beta\rB1\rB2\r#endcondition\rmid\r#ifcondition gamma\rG\r#endcondition\rend",
     kRun, "B1\rB2\rmid\rend", false},
    {"expression naming no conditional keeps the body",
     "a\r#ifcondition delta\rkept\r#endcondition\rb", kRun, "a\rkept\rb", true},
    {"invalid form keeps the body", "#ifcondition beta and\rkept\r#endcondition\r", kRun, "kept\r", true},
    {"empty expression line holds", "#ifcondition\rkept\r#endcondition\r", kRun, "kept\r", false},
    {"markers in any letter case", "#IFCONDITION gamma\rX\r#EndCondition\rY", kRun, "Y", false},
    {"text around the markers", "Lead #ifcondition beta\rX\r#endcondition trailing\rY", kRun, "Lead X\rY", false},
    {"start marker at the very end", "Text #ifcondition", kRun, "Text #ifcondition", false},
    {"start marker without an end marker", "A\r#ifcondition gamma\rB\r", kRun, "A\r#ifcondition gamma\rB\r",
     false},
    {"end marker before the first start marker",
     "#endcondition\rA\r#ifcondition gamma\rB\r#endcondition\rC", kRun, "#endcondition\rA\rC", false},
    {"end marker on the last line without a line break", "A\r#ifcondition gamma\rB\r#endcondition", kRun,
     "A\r", false},
    {"simulated platform decides the platform words",
     "#ifcondition linux or macos9\rX\r#endcondition\r", kMacOS9, "X\r", false},
    // Blocks do not nest: the outer start marker pairs with the inner end marker.
    {"block inside a kept block",
     "#ifcondition beta\rA\r#ifcondition gamma\rB\r#endcondition\rC\r#endcondition\rD\r", kRun, "A\rD\r",
     false},
    {"block inside a dropped block",
     "#ifcondition gamma\rA\r#ifcondition beta\rB\r#endcondition\rC\r#endcondition\rD\r", kRun,
     "C\r#endcondition\rD\r", false},
    // A kept body can complete a start marker with the text before the block.
    {"resolved block forms a new start marker",
     "#ifcon#ifcondition beta\rdition gamma\r#endcondition\rX\r#endcondition\rY", kRun, "Y", false},
    // Both markers on one line: the characters between them are expression and body.
    {"one-line block that parses", "A #ifcondition gamma#endcondition B\rC", kRun, "A C", false},
    {"one-line block that does not parse", "A #ifcondition gamma X #endcondition B\rC", kRun,
     "A  gamma X C", true},
};

} // namespace

using ConditionalBlocksTest = ConditionsTest;

TEST_F(ConditionalBlocksTest, BlocksAreResolved)
{
    // Replaces the fixture's six conditionals, so that only these two names can be found and
    // "delta" stays unknown.
    setConditionals({{"Beta", true}, {"Gamma", false}});
    for (const BlockCase &c : kBlocks) {
        SCOPED_TRACE(c.name);
        QString text = QString::fromUtf8(c.text);
        // Must run before the comparison below, since the call rewrites its text argument.
        EXPECT_EQ(StripConditionalText(*m_doc, text, c.platform), c.unparsed);
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

TEST_F(ConditionalBlocksTest, ConditionalsOnAndOff)
{
    // The two blocks have opposite conditions, so exactly one body survives whichever state Beta
    // has.
    const QString body = QStringLiteral("#ifcondition beta\rX\r#endcondition\r#ifcondition not beta\rY\r"
                                        "#endcondition\r");
    for (const bool on : {true, false}) {
        setConditionalState("Beta", on);
        // A fresh copy for each state, because the call consumes the markers.
        QString text = body;
        EXPECT_FALSE(StripConditionalText(*m_doc, text));
        EXPECT_EQ(text, on ? QStringLiteral("X\r") : QStringLiteral("Y\r"));
    }
}

TEST_F(ConditionalBlocksTest, ManyBlocksAreAllResolved)
{
    QString text;
    // 1000 blocks in one text, kept and dropped ones in turn, so a limit on the number of blocks
    // or a position lost after an edit would show.
    for (int k = 0; k < 500; ++k)
        text += QStringLiteral("#ifcondition beta\rkeep\r#endcondition\r#ifcondition gamma\rdrop\r#endcondition\r");
    EXPECT_FALSE(StripConditionalText(*m_doc, text));
    EXPECT_EQ(text, QStringLiteral("keep\r").repeated(500));
}

// Names are compared as whole terms, ignoring case: "not(beta)" uses Beta, while "betas" and
// "betagamma" do not match. Plain body text does not count, nor does a start marker without a line
// break after it. "my cond" is never found because the space makes it two terms.
TEST_F(ConditionalBlocksTest, ConditionalUsedInTopic)
{
    struct UseCase
    {
        const char *name;
        const char *condition;
        const char *body;
        bool used;
    };
    // The start marker must be in lower case here, although StripConditionalText accepts any
    // letter case. Later markers are searched too, as the Gamma row with its name in the second
    // one shows.
    const std::vector<UseCase> cases = {
        {"Beta", "", "A\r#ifcondition not (beta or gamma)\rB\r#endcondition\r", true},
        {"Beta", "BETA", "", true},
        {"Beta", "not(beta)", "", true},
        {"Beta", "", "#ifcondition betas\rX\r#endcondition\r", false},
        {"Beta", "", "#IfCondition beta\rX\r#EndCondition\r", false},  // only the lower-case marker
        {"Beta", "", "#ifcondition beta", false},                      // no line break after it
        {"Beta", "", "#ifcondition delta and beta and\rno end marker\r", true},
        {"Gamma", "", "#ifcondition beta\rX\r#endcondition\r#ifcondition (Gamma)\rY\r", true},
        {"Gamma", "betagamma", "text gamma\r", false},
        {"my cond", "my cond", "#ifcondition my cond\r", false},
    };
    for (const UseCase &c : cases) {
        // A leftover count from an earlier parse; the call must leave it at 0 whether or not the
        // name is found.
        m_doc->fConditionTermCount = 7;
        EXPECT_EQ(ConditionalUsedInTopic(*m_doc, QString::fromUtf8(c.name), QString::fromUtf8(c.condition),
                                         QString::fromUtf8(c.body)),
                  c.used)
            << c.name << " / " << c.condition << " / " << c.body;
        EXPECT_EQ(m_doc->fConditionTermCount, 0);
    }
}
