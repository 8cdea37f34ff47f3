#pragma once

namespace platform {
class ListBox;
} // namespace platform

// A grid of link definitions (matching words, topic title), both columns editable, with its
// rows made once.
void prepareLinkGrid(platform::ListBox &grid, int rows);
