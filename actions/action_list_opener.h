#pragma once

#include <QString>
#include <cstdint>

// How the action tag dialog reaches the action list of the main window. title and slot name
// the action to select on entry (slot 0: by title) and the one selected when the list
// closes; both stay when none is.
class ActionListOpener
{
public:
    virtual ~ActionListOpener() = default;
    virtual void openActionList(QString &title, std::int32_t &slot) = 0;
};
