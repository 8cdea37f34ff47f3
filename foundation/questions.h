#pragma once

#include <cstdint>

// Questions asked in a new MessageModal each time. The id is a catalogue message, or -1
// for GeneralConst::gErrorString; an empty text asks message 2 instead.
namespace ViewConst {

// "Yes" (default) and "No" (cancel); true when "Yes" was pressed.
bool YesNoDialog(std::int32_t id);

// "Yes" (default), "No" and "Cancel" (cancel); "No" leaves both false.
void YesNoCancel(std::int32_t id, bool &yes, bool &cancel);

} // namespace ViewConst
