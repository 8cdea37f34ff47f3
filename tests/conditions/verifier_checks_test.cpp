/*
 * Runs a table of single-fault documents through the verifier and compares the whole report text
 * for each. A row's build function fills the fixture's empty document through its builders, its
 * member pointers switch on the options under test, and its optional last function looks at the
 * model after the run. One parameterized test body does this for all rows, so a new check needs a
 * new row and no new test code. Deletions give no report line, which is why those rows expect the
 * success text and check the model instead.
 */
#include "verifier_fixture.h"

#include <functional>

namespace {

using Build = std::function<void(VerifierTest &)>;

// One check of a run: a document with one fault, the option that reports it, and the exact
// report. Rows whose option only marks or deletes show it through the line that the marks
// change, or through the model afterwards.
struct CheckCase
{
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores alone.
    const char *name;
    // Runs after SetUp, so the document already exists, with no topics and no conditionals.
    Build build;
    // Pointers to members let a row pick its options by name. Options not listed keep the value a
    // default VerifyOptions gives them.
    std::vector<bool VerifyOptions::*> options;
    // Compared as a whole, so an extra line, a missing line or a changed order fails the row.
    // Fault lines end in a carriage return.
    const char *report;
    // Left empty by rows whose report says enough; the test body tests it before the call.
    std::function<void(const HelpDocument &)> after = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }

// VerifierTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class VerifierCheck : public VerifierTest, public ::testing::WithParamInterface<CheckCase>
{
};

// Has no closing carriage return, unlike the fault lines.
const char kSuccess[] = "SUCCESS.  No errors found";

TEST_P(VerifierCheck, GivesItsExactLine)
{
    const CheckCase &c = GetParam();
    c.build(*this);
    VerifyOptions options;
    for (auto option : c.options)
        options.*option = true;
    // An EXPECT, not an ASSERT, so the look at the model below still runs when the report differs.
    EXPECT_EQ(verify(options), QString::fromUtf8(c.report));
    if (c.after)
        c.after(*doc);
}

using VO = VerifyOptions;

// Topic titles are compared with their case: "Intro", "intro", "Intro" gives one line, raised by
// the third topic matching the first. Many rows put a valid item beside the faulty one, so that a
// check which reports too much fails as well.
const CheckCase kChecks[] = {
    {"DuplicateTopicTitle", [](VerifierTest &t) { t.topic("Intro"); t.topic("intro"); t.topic("Intro"); },
     {&VO::VerifyDuplicateTopicTitle}, "Duplicate topic title 'Intro'\r"},
    {"InvalidTopicCondition", [](VerifierTest &t) { t.topic("Intro", "", "Nowhere"); }, {&VO::VerifyInvalidTopicCondition},
     "Invalid topic condition in topic 'Intro'\r"},
    {"InvalidConditionalText",
     [](VerifierTest &t) { t.topic("Intro", "#ifcondition Nowhere\rx\r#endcondition\r"); },
     {&VO::VerifyInvalidTopicCondition}, "Invalid conditional text in topic 'Intro'\r"},
    {"InvalidTagSyntax", [](VerifierTest &t) { t.topic("Intro", "a %Q[x] %b[y] %x[c] 50% [off] end"); },
     {&VO::VerifyInvalidTagSyntax},
     "Topic 'Intro' has an invalid tag of the form %Q[\rTopic 'Intro' has an invalid tag of the form % [\r"},
    {"UndefinedParameterInTopic", [](VerifierTest &t) { t.topic("Intro", "$$Missing$$ $$Missing$$ $$known$$"); },
     {&VO::VerifyUndefinedParameterReference}, "Undefined parameter reference $$Missing$$ in topic Intro.\r"},
    {"ParameterUseMarked", [](VerifierTest &t) { t.topic("Intro", "#ifcondition Linux\r$$KNOWN$$\r#endcondition\r"); },
     {&VO::VerifyUnusedParameter}, kSuccess},
    {"ConditionalUseMarked",
     [](VerifierTest &t) {
         // Beta is marked as used by being the topic's condition. Nothing names Gamma, so it alone
         // is reported.
         t.conditional("Beta");
         t.conditional("Gamma");
         t.topic("Intro", "", "Beta");
     },
     {&VO::VerifyUnusedCondition}, "Unused conditional named 'Gamma'.\r"},
    {"UnterminatedLink", [](VerifierTest &t) { t.topic("Intro", "see %@[Printing"); }, {&VO::VerifyInvalidTagSyntax},
     "Topic 'Intro' has an unterminated link tag.\r"},
    {"InvalidLink", [](VerifierTest &t) { t.topic("Intro", "see %@[Nothing]"); }, {&VO::VerifyInvalidLink},
     "Topic 'Intro' has tagged text 'Nothing' with no local or global link defined.\r"},
    {"LinkDefinitionUndefinedTarget",
     [](VerifierTest &t) {
         // Three definitions of one topic: "Missing" names no topic and is reported,
         // "[Guide]Setup" with its bracketed prefix is let through, and an empty target is
         // reported with nothing between the quotes.
         t.localLinks(t.topic("Intro", "%@[go] %@[far] %@[none]"),
                      {{"go", "Missing"}, {"far", "[Guide]Setup"}, {"none", ""}});
     },
     {&VO::VerifyInvalidLinkDefinition},
     "Topic 'Intro' has link definition with undefined topic reference 'Missing'.\r"
     "Topic 'Intro' has link definition with undefined topic reference ''.\r"},
    {"UnusedLinkDefinition", [](VerifierTest &t) { t.localLinks(t.topic("Intro", "go"), {{"go", "Intro"}}); },
     {&VO::VerifyUnusedLinkDefinition}, "Topic 'Intro' has unused link definition with matching words 'go'.\r"},
    {"UnusedLinkDefinitionDeleted",
     [](VerifierTest &t) {
         // The tags say A, c and D while the words are a, b, c and d. Use is matched without
         // regard to case, so b is the one definition to go.
         t.localLinks(t.topic("Intro", "%@[A] %@[c] %@[D]"), {{"a", "Intro"}, {"b", "Intro"}, {"c", "Intro"}, {"d", "Intro"}});
     },
     {&VO::VerifyDeleteUnusedLinkDefinition}, kSuccess,
     [](const HelpDocument &d) {
         // The first index is the topic and the second the definition's slot, both counted from 1.
         // Removing b from slot 2 moves c and d down by one.
         EXPECT_EQ(d.fTopicLinksMatchingWord[1][1], "a");
         EXPECT_EQ(d.fTopicLinksMatchingWord[1][2], "c");
         EXPECT_EQ(d.fTopicLinksMatchingWord[1][3], "d");
         // The slot left over at the end must be emptied in both arrays, or d would stand there
         // twice.
         EXPECT_EQ(d.fTopicLinksMatchingWord[1][4], "");
         EXPECT_EQ(d.fTopicLinksTopicTitle[1][4], "");
     }},
    {"NoIndexWords", [](VerifierTest &t) { t.topic("Intro", "", "", ""); }, {&VO::VerifyTopicWithoutIndexWords},
     "Topic 'Intro' has no index words.\r"},
    {"UndefinedImage", [](VerifierTest &t) { t.topic("Intro", VerifierTest::imageTag(7)); },
     {&VO::VerifyUndefinedImageReference}, "Topic 'Intro' references undefined image ID = '7'.\r"},
    {"HotspotUndefinedAction",
     [](VerifierTest &t) {
         t.picture(1);
         t.action(1, "Run");
         t.action(2, "Gone");
         // Taking the title away afterwards leaves the action count at 2, so action 2 lies within
         // the count and is undefined because its title is empty.
         t.doc->fActionTitle[2] = QString();
         // Hot-spots are separated by bars and the fifth number is the action. Actions 0 and 2
         // give a line each; action 1 is defined, and its hot-spot marks it as used, so the
         // unused-action option adds nothing.
         t.topic("Intro", VerifierTest::imageTag(1, "0,0,5,5,0|0,0,5,5,2|0,0,5,5,1"));
     },
     {&VO::VerifyUndefinedActionReference, &VO::VerifyUnusedAction},
     "Topic 'Intro' has an image with a hotspot that references an undefined action.\r"
     "Topic 'Intro' has an image with a hotspot that references an undefined action.\r"},
    {"ActionTagUndefinedAction", [](VerifierTest &t) { t.topic("Intro", "%A[Run//5] %A[Plain]"); },
     {&VO::VerifyUndefinedActionReference},
     "Topic 'Intro' has an action tag that references an undefined action.\r"
     "Topic 'Intro' has an action tag that references an undefined action.\r"},
    {"TableTagUndefinedTable",
     [](VerifierTest &t) {
         // A table with an empty title counts as undefined even though its record exists. %T[1]
         // fails for that reason and %T[2] because it lies above the count.
         t.table(1, "");
         t.topic("Intro", "%T[1]%T[2]");
     },
     {&VO::VerifyUndefinedTableReference},
     "Topic 'Intro' has an table tag that references an undefined table.\r"
     "Topic 'Intro' has an table tag that references an undefined table.\r"},
    {"FirstTopicBackgroundPicture",
     [](VerifierTest &t) {
         t.picture(1, true);
         t.picture(2, true);
         // Two background pictures in the first topic give a single warning. It comes after the
         // line for %Z although both image tags stand before that tag.
         t.topic("Intro", VerifierTest::imageTag(1) + VerifierTest::imageTag(2) + "%Z[x]");
         // The same picture in the second topic brings no warning, since the warning concerns the
         // first topic alone.
         t.topic("Next", VerifierTest::imageTag(2) + "%Z[x]");
     },
     {&VO::VerifyInvalidTagSyntax},
     "Topic 'Intro' has an invalid tag of the form %Z[\r"
     "WARNING.  The first topic may be displayed first and contains a background loaded image which is processed last.\r"
     "Topic 'Next' has an invalid tag of the form %Z[\r"},
    {"CellUndefinedImage",
     [](VerifierTest &t) {
         t.picture(2);
         // Picture 2 has set the image count to 2, so picture 1 is within the count but has no
         // pixels, which makes it undefined.
         t.doc->fImagePixelString[1] = QString();
         // Pictures 1, 0, -3, 2 and 9 stand in columns 1 to 5. Zero and negative numbers mean no
         // reference; 1 has no pixels and 9 is above the count, so columns 1 and 5 are reported.
         // Column 2's neighbour in the test, picture 2 in column 4, is thereby marked as used.
         t.table(1, "Prices", {{1, 0}, {0, 0}, {-3, 0}, {2, 0}, {9, 0}});
         t.topic("Intro", "%T[1]");
     },
     {&VO::VerifyUndefinedImageReference, &VO::VerifyUnusedImage},
     "Table 'Prices' references an undefined image in row 1 column 1.\r"
     "Table 'Prices' references an undefined image in row 1 column 5.\r"},
    {"CellUndefinedAction",
     [](VerifierTest &t) {
         t.action(1, "Run");
         // The second number of a pair is the action: action 1 in column 1 exists and is marked as
         // used, action 4 in column 2 does not exist.
         t.table(1, "Prices", {{0, 1}, {0, 4}});
         t.topic("Intro", "%T[1]");
     },
     {&VO::VerifyUndefinedActionReference, &VO::VerifyUnusedAction},
     "Table 'Prices' references an undefined action in row 1 column 2.\r"},
    {"UnusedTable", [](VerifierTest &t) { t.table(1, "Prices"); }, {&VO::VerifyUnusedTable},
     "Unused table titled 'Prices'.\r"},
    {"UnusedTableDeleted",
     [](VerifierTest &t) {
         t.table(1, "Kept");
         t.table(2, "Prices");
         t.table(3, "Last");
         // Topics refer to tables by number. Table 3 must therefore keep its number when table 2
         // goes, which is why table slots are not closed up.
         t.topic("Intro", "%T[1] %T[3]");
     },
     {&VO::VerifyDeleteUnusedTable}, kSuccess,
     [](const HelpDocument &d) {
         // The count stays at 3 and slot 2 keeps its record, with an empty title as the sign of
         // deletion.
         EXPECT_EQ(d.fTableCount, 3);
         EXPECT_EQ(d.fTable[1]->fTitle, "Kept");
         EXPECT_EQ(d.fTable[2]->fTitle, "");
         EXPECT_EQ(d.fTable[3]->fTitle, "Last");
     }},
    {"UnusedImage", [](VerifierTest &t) { t.picture(7); }, {&VO::VerifyUnusedImage}, "Unused image with ID of '7'.\r"},
    {"UnusedImageDeleted",
     [](VerifierTest &t) {
         // Picture 3 is loaded in the background but no topic shows it, so the first-topic warning
         // does not arise and the report stays at the success line.
         t.picture(3, true);
         t.picture(7);
         t.topic("Intro", VerifierTest::imageTag(7));
     },
     {&VO::VerifyDeleteUnusedImage}, kSuccess,
     [](const HelpDocument &d) {
         // Deleting a picture empties its pixel string and nothing else: width, loading flag and
         // image count stay as they were. Code that asks whether a picture exists has to look at
         // the pixels.
         EXPECT_TRUE(d.fImagePixelString[3].isEmpty());
         EXPECT_EQ(d.fImageX[3], 1);
         EXPECT_TRUE(d.fImageLoading[3]);
         EXPECT_FALSE(d.fImagePixelString[7].isEmpty());
         EXPECT_EQ(d.fImageCount, 7);
     }},
    {"UnusedAction", [](VerifierTest &t) { t.action(1, "Run"); }, {&VO::VerifyUnusedAction},
     "Unused action titled 'Run'.\r"},
    {"UnusedActionDeleted",
     [](VerifierTest &t) {
         t.action(1, "Run");
         t.action(2, "Used");
         // The number after the slashes names the action, so action 2 is used and action 1 is not.
         t.topic("Intro", "%A[Go//2]");
     },
     {&VO::VerifyDeleteUnusedAction}, kSuccess,
     [](const HelpDocument &d) {
         // An emptied title marks the deleted action. Action 2 keeps its number, and the count
         // stays at 2.
         EXPECT_EQ(d.fActionTitle[1], "");
         EXPECT_EQ(d.fActionTitle[2], "Used");
         EXPECT_EQ(d.fActionCount, 2);
     }},
    {"UndefinedActionTopics",
     [](VerifierTest &t) {
         t.action(1, "Run");
         t.doc->fActionMacOSXAction[1] = ActionKind::Topic;
         // Each platform has its own action kind and target, so one action can give two lines, Mac
         // OS X first.
         t.doc->fActionMacOSXEdit1[1] = "Missing";
         t.doc->fActionWindowsAction[1] = ActionKind::Topic;
         t.doc->fActionWindowsEdit1[1] = "Gone";
         t.action(2, "Fine");
         t.doc->fActionMacOSXAction[2] = ActionKind::Topic;
         // Action targets match topic titles without regard to case, so "INTRO" finds "Intro". The
         // bracketed "[Other]Gone" below is let through like a link target with such a prefix.
         t.doc->fActionMacOSXEdit1[2] = "INTRO";
         t.doc->fActionWindowsAction[2] = ActionKind::Topic;
         t.doc->fActionWindowsEdit1[2] = "[Other]Gone";
         t.topic("Intro", "%A[Go//1]%A[Go//2]");
     },
     {&VO::VerifyUndefinedActionTopic},
     "Undefined Mac OS X action topic in action titled 'Run'.\r"
     "Undefined Windows action topic in action titled 'Run'.\r"},
    {"UnusedParameter",
     [](VerifierTest &t) {
         // Replaces the file written by SetUp, so $$Known$$ has to be listed again.
         t.writeParameters("$$Known$$ = yes\r$$Beta$$ = true\r$$Cell$$ = x\r");
         // A conditional's name counts as a use of the parameter, and case does not matter:
         // $$beta$$ marks $$Beta$$.
         t.conditional("$$beta$$");
         // Text in a table cell does not mark a parameter as used for this check, so $$Cell$$ is
         // still reported although the topic shows the table.
         t.table(1, "Prices").fRowColText(1, 1) = "$$Cell$$";
         t.topic("Intro", "%T[1]");
     },
     {&VO::VerifyUnusedParameter}, "Unused parameter named '$$Known$$'.\rUnused parameter named '$$Cell$$'.\r"},
    {"UnusedConditional", [](VerifierTest &t) { t.conditional("Beta"); }, {&VO::VerifyUnusedCondition},
     "Unused conditional named 'Beta'.\r"},
    {"UndefinedParameterReferences",
     [](VerifierTest &t) {
         // The lines come grouped as topics, conditionals, actions and tables, not in the order in
         // which the items are built here. None of the five names is in the parameter file.
         t.conditional("$$Nope$$");
         t.conditional("$$VeltorineFolder$$");
         t.action(1, "Run");
         t.doc->fActionMacOSXAction[1] = ActionKind::Message;
         t.doc->fActionMacOSXEdit1[1] = "$$InAction$$";
         t.table(1, "Prices").fRowColText(1, 1) = "$$InCell$$";
         t.topic("Intro", "%A[x//1]%T[1]$$InTopic$$");
     },
     {&VO::VerifyUndefinedParameterReference},
     "Undefined parameter reference $$InTopic$$ in topic Intro.\r"
     "Undefined parameter reference $$Nope$$ in conditional $$Nope$$.\r"
     "Undefined parameter reference $$VeltorineFolder$$ in conditional $$VeltorineFolder$$.\r"
     "Undefined parameter reference $$InAction$$ in action titled 'Run'.\r"
     "Undefined parameter reference $$InCell$$ in table titled 'Prices'.\r"},
    {"GlobalUndefinedTarget",
     [](VerifierTest &t) {
         // Global definitions follow the rules of a topic's own: an unknown or empty target is
         // reported, a bracketed prefix is not.
         t.globalLink("go", "Missing");
         t.globalLink("far", "[Guide]Setup");
         t.globalLink("none", "");
         t.topic("Intro", "%@[go]%@[far]%@[none]");
     },
     {&VO::VerifyInvalidLinkDefinition},
     "Global link definition with undefined topic reference 'Missing'.\r"
     "Global link definition with undefined topic reference ''.\r"},
    {"GlobalDuplicateIgnoresCase",
     [](VerifierTest &t) {
         // Both members of a pair are reported, each in its own spelling, whereas duplicate topic
         // titles give one line and respect case.
         t.globalLink("go", "Intro");
         t.globalLink("GO", "Intro");
         t.globalLink("other", "Intro");
         t.topic("Intro", "%@[go]%@[other]");
     },
     {&VO::DuplicateGlobalLinkDefinition},
     "Duplicate global link definition with matching words 'go'.\r"
     "Duplicate global link definition with matching words 'GO'.\r"},
    {"GlobalUnused",
     [](VerifierTest &t) {
         t.globalLink("go", "Intro");
         t.globalLink("GO", "Intro");
         // The tag matches both spellings, but the first matching slot takes the mark. "go" in
         // slot 1 is used and "GO" in slot 2 is left over.
         t.topic("Intro", "%@[Go]");
     },
     {&VO::VerifyUnusedLinkDefinition}, "Unused global link definition with matching words 'GO'.\r"},
    {"GlobalUnusedDeletedAndClosedUp",
     [](VerifierTest &t) {
         t.globalLink("a", "Intro");
         t.globalLink("b", "Intro");
         t.globalLink("c", "Intro");
         t.topic("Intro", "%@[c]%@[a]");
     },
     {&VO::VerifyDeleteUnusedLinkDefinition}, kSuccess,
     [](const HelpDocument &d) {
         // Global definitions close up and the count falls from 3 to 2. The rest keep their slot
         // order, a before c, although the topic uses c first.
         EXPECT_EQ(d.fGlobalLinkCount, 2);
         EXPECT_EQ(d.fGlobalLinksMatchingWord[1], "a");
         EXPECT_EQ(d.fGlobalLinksMatchingWord[2], "c");
         EXPECT_EQ(d.fGlobalLinksMatchingWord[3], "");
         QString target;
         // The lookup returns the slot, so it must give c's new place, 2 rather than 3. It ignores
         // case as well.
         EXPECT_EQ(d.HasGlobalTopicLink("C", target), 2);
         EXPECT_EQ(target, "Intro");
     }},
};

// The naming function gives tests names such as
// Checks/VerifierCheck.GivesItsExactLine/UnusedTable, so one row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Checks, VerifierCheck, ::testing::ValuesIn(kChecks),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
