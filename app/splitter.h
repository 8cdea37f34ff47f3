#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class Canvas;
class Control;
class Window;
} // namespace platform

// A grip between a page's list pane and its content: dragging it shows a guide line held to
// the pane's limits, and releasing it moves the split by the distance the window's move
// operation is given. The grip's pointer events are its own from construction.
class PaneSplitter
{
public:
    // The list pane's right edge stays within these, in window coordinates.
    static constexpr std::int32_t kPaneMin = 100;
    static constexpr std::int32_t kPaneMax = 300;

    using Move = std::function<void(std::int32_t delta)>;

    PaneSplitter(platform::Window &window, platform::Canvas &grip, platform::Control &pane, platform::Canvas &guide,
                 Move move);
    PaneSplitter(const PaneSplitter &) = delete;
    PaneSplitter &operator=(const PaneSplitter &) = delete;

    bool MouseDown(std::int32_t x, std::int32_t y);
    void MouseDrag(std::int32_t x, std::int32_t y);
    void MouseUp(std::int32_t x, std::int32_t y);

    // The grip's left edge: where the split stands.
    std::int32_t left() const;
    // Moves the split by delta, unchecked (a document's stored split).
    void move(std::int32_t delta) { m_move(delta); }

private:
    platform::Window &m_window;
    platform::Canvas &m_grip;
    platform::Control &m_pane;
    platform::Canvas &m_guide;
    Move m_move;
    // Where the press was, then where the guide line is.
    std::int32_t m_lastX = 0;
};
