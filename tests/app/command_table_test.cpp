/*
 * Checks the command table against the real window from both sides. Each row is a test of its own:
 * its control must exist and be of the right kind, and a lookup by handler and tool must lead back
 * to the row's command. A walk over the window's controls then looks for buttons left without an
 * action. The last test asks for rows by name, with pairs that exist and pairs that do not.
 */
#include "form_fixture.h"

#include "app/command_table.h"
#include "app/t_button_palette.h"
#include "platform/bevel_button.h"
#include "platform/push_button.h"

#include <ostream>
#include <string>

// Stands outside the unnamed namespace because googletest finds it through the namespace of
// CommandRow; inside, it would be passed over when a case is printed.
void PrintTo(const CommandRow &row, std::ostream *os) { *os << row.handler << ' ' << row.tool; }

namespace {

class CommandRows : public FormFixture, public ::testing::WithParamInterface<CommandRow>
{
};

// A row whose control the window does not have, or has of another kind, would bind nothing.
TEST_P(CommandRows, NameAControlOfTheirKindAndAreFoundByTheirHandler)
{
    const CommandRow &row = GetParam();
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    form.SetPageControl(2); // the author sees every tool
    const QString name = QString::fromLatin1(row.control);
    // A tool number of 0 marks a row for a button of its own; another number names one tool of a
    // palette.
    if (row.tool == 0) {
        EXPECT_TRUE(form.find<platform::PushButton>(name) || form.find<platform::BevelButton>(name));
    } else {
        TButtonPalette *palette = form.find<TButtonPalette>(name);
        ASSERT_NE(palette, nullptr);
        EXPECT_TRUE(palette->GetVisible(row.tool)) << "the palette holds the tool";
    }
    // If two rows shared a handler and tool but had different commands, the lookup could return
    // just one of them, and the other row's case would fail here.
    const CommandRow *found = commandRow(row.handler, row.tool);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->command, row.command) << "one row a handler";
}

INSTANTIATE_TEST_SUITE_P(EachRow, CommandRows, ::testing::ValuesIn(commandRows().begin(), commandRows().end()),
                         [](const ::testing::TestParamInfo<CommandRow> &info) {
                             // The rows of one palette share a handler, so the tool number is
                             // added to keep test names distinct, as in
                             // SpeedBtnPalette_ToolClick7.
                             std::string name = info.param.handler;
                             if (info.param.tool != 0)
                                 name += std::to_string(info.param.tool);
                             return name;
                         });

// A button of the window with no row would do nothing when clicked; the Edit page's tag
// button takes its press itself.
class CommandBinding : public FormFixture
{
};

TEST_F(CommandBinding, EveryButtonOfTheWindowIsBound)
{
    VeltorineForm &form = open();
    int buttons = 0;
    for (const auto &control : form.controls()) {
        if (auto *push = dynamic_cast<platform::PushButton *>(control.get())) {
            EXPECT_TRUE(push->onAction) << control->name().toStdString();
            ++buttons;
        } else if (auto *bevel = dynamic_cast<platform::BevelButton *>(control.get())) {
            EXPECT_TRUE(bevel->onAction || bevel->onMouseDown) << control->name().toStdString();
            ++buttons;
        }
    }
    // Without a lower bound the test would also pass on a window in which the loop found no
    // buttons.
    EXPECT_GE(buttons, 25);
}

TEST(CommandTable, HandlerNamesFindTheirRows)
{
    EXPECT_NE(commandRow("NewBtn_Action"), nullptr);
    EXPECT_NE(commandRow("SpeedBtnPalette_ToolClick", 7), nullptr);
    // Handler and tool must match together: a known handler with a tool it has no row for finds
    // nothing.
    EXPECT_EQ(commandRow("SpeedBtnPalette_ToolClick", 8), nullptr);
    EXPECT_EQ(commandRow("NewBtn_Action", 1), nullptr);
    EXPECT_EQ(commandRow("NoSuchBtn_Action"), nullptr);
}

} // namespace
