#pragma once

#include "view/t_view.h"

#include <cstdint>

// What a view's canvas does with a click at canvas point (x, y): the keys and the
// double-click state first, then the view's mouse-down at the page point that gives.
template <class View>
void clickView(View &view, std::int32_t x, std::int32_t y)
{
    view.SetCtrlKeys(x, y, true);
    view.MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
}
