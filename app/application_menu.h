#pragma once

#include "platform/menu_bar.h"

// The program's menu bar: its single Edit menu, built when made.
class Menu : public platform::MenuBar
{
public:
    Menu();
};
