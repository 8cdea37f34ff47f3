#pragma once

namespace platform {

class Graphics;

enum class AlertIcon { Stop, Note };

// Draws the platform's alert icon (32 by 32) with its top-left corner at (x, y).
void drawAlertIcon(Graphics &g, AlertIcon icon, int x, int y);

} // namespace platform
