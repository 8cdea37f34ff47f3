#pragma once

#include "platform/window.h"

#include <QString>
#include <stdexcept>
#include <string>

// A control of a window as a test reaches it: by its name, as the window's pages create it.
// A missing name or another kind of control fails the test that asked.
template <class T>
T &formControl(const platform::Window &window, const char *name)
{
    T *control = window.find<T>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("no control of that kind named ") + name);
    return *control;
}
