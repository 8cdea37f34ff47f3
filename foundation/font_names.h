#pragma once

namespace platform {
class PopupMenu;
}

namespace GeneralLib {

// A Macintosh font pop-up: "Default", then every installed family in the system's order.
void FillMacintoshFontPopup(platform::PopupMenu &popup);

} // namespace GeneralLib
