#pragma once

#include "platform/menu_bar.h"

#include <memory>

// The menu bar the two tools carry, item for item: File with Quit, and Edit with the standard
// editing commands, which act on the focused edit field. The tools attach no handler of their
// own; quitting ends the program.
std::unique_ptr<platform::MenuBar> ToolMenuBar();

// The tester's menu bar: File with Quit, and Edit with Undo, Cut, Copy, Paste and Clear.
// Only Quit is enabled by the framework; the edit items follow the focused edit field.
std::unique_ptr<platform::MenuBar> TesterMenuBar();
