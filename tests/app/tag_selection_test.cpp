/*
 * Checks how a tag in the body text is recognised and selected from the caret or selection. One
 * table of marked bodies drives two parameterised tests: each places a row's body in the BodyMemo
 * field of a form shared by the suite, calls one tag method, and compares the outcome with that
 * row. A separate test probes the tag-start check directly by character position, on a form of its
 * own.
 */
#include "body_marks.h"

#include "app/veltorine_form.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// A body with its selection marked (body_marks.h), what DoSmartSelection answers and
// selects, and the kind InsideImageActionTableTag reports (0: none, the kind left as it was).
struct SelectionCase
{
    // Becomes the end of the generated test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char *name;
    const char *body;
    bool inside;
    // Compared only when inside is true; the empty strings in the other rows are fillers.
    const char *selected;
    int kind;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const SelectionCase &c, std::ostream *os) { *os << c.name; }

const SelectionCase kSelectionCases[] = {
    {"InsideABoldWord", "Some %B[bo^ld] text", true, "bold", 0},
    {"EmptyTagBetweenItsBrackets", "%B[^]", true, "", 0},
    {"JustAfterTheOpeningBracket", "x %$[^Caption//5] y", true, "Caption//5", 10},
    {"JustBeforeTheClosingBracket", "%B[bold^] after", true, "bold", 0},
    {"BeforeThePercent", "^%$[x]", false, "", 0},
    {"BetweenPercentAndLetter", "%^$[x]", false, "", 0},
    {"BetweenLetterAndBracket", "%$^[x]", false, "", 0},
    {"JustAfterTheClosingBracket", "%$[x]^ more", false, "", 10},
    {"LowerCaseLetters", "%b[x^]", true, "x", 0},
    {"LowerCaseAction", "%a[Go//3^]", true, "Go//3", 11},
    {"TableTag", "%T[3^]", true, "3", 12},
    {"ListTag", "%L[a//b^]", true, "a//b", 13},
    {"BracketAtTheStartIsNoTag", "[^x]", false, "", 0},
    {"BracketSecondIsNoTag", "B[^x]", false, "", 0},
    {"BracketsWithoutATagLetter", "%Z[x^]", false, "", 0},
    {"ImageLetterWithoutPercent", "see $[5^]", false, "", 10},
    {"UnclosedTagBeforeAnother", "%B[ab^c %I[x]", false, "", 0},
    {"UnclosedAtTheEnd", "%B[abc^", false, "", 0},
    {"AtTheVeryEnd", "%B[x]^", false, "", 0},
    {"AtTheVeryStart", "^%B[x]", false, "", 0},
    {"EmptyBody", "^", false, "", 0},
    {"TextAfterAClosedTag", "%B[x] y^", false, "", 0},
    {"SelectionReachingPastTheTag", "%B[b{old] and} more", true, "bold", 0},
    {"InsideANestedLookingText", "%B[one] %I[tw^o]", true, "two", 0},
};

class TagSelection : public ::testing::TestWithParam<SelectionCase>
{
protected:
    // Runs once before the suite's first test, so text and selection carry over between cases;
    // each test calls place() before it reads the form.
    static void SetUpTestSuite() { s_form = std::make_unique<VeltorineForm>(); }
    static void TearDownTestSuite() { s_form.reset(); }

    VeltorineForm &place(const SelectionCase &c)
    {
        setMarked(formControl<platform::EditField>(*s_form, "BodyMemo"), QString::fromUtf8(c.body));
        return *s_form;
    }

    static std::unique_ptr<VeltorineForm> s_form;
};

std::unique_ptr<VeltorineForm> TagSelection::s_form;

TEST_P(TagSelection, SelectsTheTextOfTheEnclosingTag)
{
    const SelectionCase &c = GetParam();
    VeltorineForm &form = place(c);
    // Taken before the call, because a refused selection must leave the caret and length as they
    // were.
    const int startBefore = formControl<platform::EditField>(form, "BodyMemo").selStart();
    const int lengthBefore = formControl<platform::EditField>(form, "BodyMemo").selLength();

    EXPECT_EQ(form.edit().tags().DoSmartSelection(), c.inside);

    if (c.inside) {
        const QString body = formControl<platform::EditField>(form, "BodyMemo").text();
        EXPECT_EQ(formControl<platform::EditField>(form, "BodyMemo").selText(), QString::fromUtf8(c.selected));
        // The text alone can't show where the selection lies, least of all when it is empty. In
        // "Some %B[bold] text" the selection starts at 8 with length 4, so index 7 must be '[' and
        // index 12 ']'.
        EXPECT_EQ(body.at(formControl<platform::EditField>(form, "BodyMemo").selStart() - 1), u'[');
        EXPECT_EQ(body.at(formControl<platform::EditField>(form, "BodyMemo").selStart() + formControl<platform::EditField>(form, "BodyMemo").selLength()), u']');
    } else {
        EXPECT_EQ(formControl<platform::EditField>(form, "BodyMemo").selStart(), startBefore);
        EXPECT_EQ(formControl<platform::EditField>(form, "BodyMemo").selLength(), lengthBefore);
    }
}

TEST_P(TagSelection, ReportsTheImageActionTableOrListTagUnderADoubleClick)
{
    const SelectionCase &c = GetParam();
    VeltorineForm &form = place(c);
    // No row expects -1, so finding it afterwards shows that a false answer left the argument
    // untouched.
    std::int32_t kind = -1;
    EXPECT_EQ(form.edit().tags().InsideImageActionTableTag(kind), c.kind != 0);
    EXPECT_EQ(kind, c.kind != 0 ? c.kind : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagSelection, ::testing::ValuesIn(kSelectionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TagStart, IsAPercentATagLetterAndABracket)
{
    VeltorineForm form;
    // Positions count from 1 and name the bracket: the first '[' is at 3, the last at 20.
    const QString text = QStringLiteral("%B[ %z[ %9[ x[ %%[ [");
    EXPECT_TRUE(form.edit().tags().DoSmartSelectionTagStart(text, 3));
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(text, 7)); // z is no tag letter
    // A digit counts as a tag letter too: '%' at 9, '9' at 10.
    EXPECT_TRUE(form.edit().tags().DoSmartSelectionTagStart(text, 11));
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(text, 14));
    // The second '%' stands where the letter belongs.
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(text, 18));
    // Position 2 is the letter, not the bracket; 4 and 0 below fall just outside the three
    // characters and must give false.
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(QStringLiteral("%B["), 2));
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(QStringLiteral("%B["), 4));
    EXPECT_FALSE(form.edit().tags().DoSmartSelectionTagStart(QStringLiteral("%B["), 0));
}

} // namespace
