#pragma once

#include "foundation/str_list.h"
#include "platform/list_box.h"
#include "platform/window.h"

#include <cstdint>

// The window that lists the documents of the "Documents and Guides" folder beside the
// application, each without its extension; a click opens one with the desktop's program
// for it and hides the window. Each Guides click makes a new one.
class TGuidesDlg : public platform::Window
{
public:
    TGuidesDlg();

    void Event_Open();
    bool DocumentListbox_CellClick(std::int32_t row, std::int32_t column, std::int32_t x, std::int32_t y);
    bool Event_MouseDown(int x, int y);

    platform::ListBox &DocumentListbox;

    // The full path text of each listed file, item i for row i - 1.
    StrList fFileNames;
};
