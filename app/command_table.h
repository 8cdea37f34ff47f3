#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace platform {
class Window;
} // namespace platform
class VeltorineForm;

// One command of the main window as the user gives it: the control (a button, or a tool of a
// palette), the name of its handler, and what it runs on the window. A tool also has its two
// pictures, whether it starts enabled and its help tag. The same row binds the control and
// dispatches its clicks.
struct CommandRow
{
    const char *control;
    std::int32_t tool; // a palette's tool, from 1; 0: the control is a button
    const char *handler;
    // What the row runs, by the name of the operation it calls.
    const char *commandName;
    void (*command)(VeltorineForm &);
    const char *pictureOn;
    const char *pictureOff;
    bool enabled;
    const char *helpTag;
};

std::span<const CommandRow> commandRows();
// The row of a button's handler ("NewBtn_Action"), or of a palette's tool
// ("SpeedBtnPalette_ToolClick", 3); null when there is none.
const CommandRow *commandRow(std::string_view handler, std::int32_t tool = 0);
// Binds each button and palette of the window, found by its name, to its rows.
void bindCommandRows(VeltorineForm &form);
// The same binding with each click handing its row to `run` (a test records what it reached).
void bindCommandRows(VeltorineForm &form, std::function<void(const CommandRow &)> run);
// Fills each palette of the window with the tools of its rows.
void fillPaletteTools(const platform::Window &window);
