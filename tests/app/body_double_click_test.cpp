#include "body_marks.h"
#include "editor_fixture.h"
#include "tests/app/form_control.h"

#include "platform/system_timing.h"

#include <ostream>

namespace {

// Two presses in the body, `gap` ticks apart with a double-click interval of 30 ticks, with
// the caret where the body marks it: the tag step each opens, as its recorded call.
struct DoubleClickCase
{
    const char *name;
    const char *body;
    int gap;
    const char *call;
};

void PrintTo(const DoubleClickCase &c, std::ostream *os) { *os << c.name; }

const DoubleClickCase kDoubleClicks[] = {
    {"InsideATableTag", "Prices: %T[3^]", 10, "DoTableReference 3"},
    {"InsideAnImageTag", "%$[Cap//1^] x", 29, "DoImageDefinition Cap//1"},
    {"InsideALowerCaseActionTag", "%a[Go//2^]", 1, "DoActionReference Go//2"},
    {"InsideAListTag", "%L[d^]", 5, "DoListDefinition d"},
    {"InsideABoldTag", "%B[bo^ld]", 5, ""},
    {"ClicksTooFarApart", "%T[3^]", 30, ""},
    {"OutsideEveryTag", "plain ^text", 5, ""},
    // Right after a tag's "]" still counts for the double click; the command then finds no
    // tag around the caret and makes a new one.
    {"JustAfterATableTag", "%T[3]^ more", 5, "DoTableReference "},
    {"ImageLetterWithoutPercent", "see $[5^]", 5, "DoImageDefinition "},
};

class BodyDoubleClick : public EditorFixture, public ::testing::WithParamInterface<DoubleClickCase>
{
};

TEST_P(BodyDoubleClick, OpensTheEditorOfTheTagUnderTheCaret)
{
    const DoubleClickCase &c = GetParam();
    platform::ClockScope clock(1000000, 30);
    setMarked(formControl<platform::EditField>(form(), "BodyMemo"), QString::fromUtf8(c.body));
    form().calls.clear();

    formControl<platform::EditField>(form(), "BodyMemo").click();
    EXPECT_TRUE(form().calls.isEmpty()) << "a single press opens nothing";
    clock.advance(c.gap);
    formControl<platform::EditField>(form(), "BodyMemo").click();

    EXPECT_EQ(form().calls.join(QStringLiteral(" | ")), QString::fromUtf8(c.call));
    EXPECT_TRUE(form().edit().fBodyHasFocus);
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyDoubleClick, ::testing::ValuesIn(kDoubleClicks),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
