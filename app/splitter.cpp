/*
 * Turns mouse events on a grip into a new width for the pane beside it. While dragging, only a
 * one-pixel guide line moves; the pane keeps its size until the button is released. Then the
 * distance, held to the pane limits, goes to the move callback, which does the actual layout.
 */
#include "app/splitter.h"

#include "platform/canvas.h"
#include "platform/screen.h"
#include "platform/window.h"

#include <algorithm>
#include <utility>

PaneSplitter::PaneSplitter(platform::Window &window, platform::Canvas &grip, platform::Control &pane,
                           platform::Canvas &guide, Move move)
    : m_window(window), m_grip(grip), m_pane(pane), m_guide(guide), m_move(std::move(move))
{
    // The handlers capture this, so the splitter must stay at its address for as long as the grip
    // can call them.
    m_grip.onMouseDown = [this](int x, int y) { return MouseDown(x, y); };
    m_grip.onMouseDrag = [this](int x, int y) { MouseDrag(x, y); };
    m_grip.onMouseUp = [this](int x, int y) { MouseUp(x, y); };
    m_grip.onMouseEnter = [this] { m_window.setCursor(platform::Window::Cursor::ColumnSizer); };
    m_grip.onMouseExit = [this] { m_window.setCursor(platform::Window::Cursor::Arrow); };
}

bool PaneSplitter::MouseDown(std::int32_t x, std::int32_t)
{
    m_lastX = x;
    return true;
}

void PaneSplitter::MouseDrag(std::int32_t, std::int32_t)
{
    // The guide line follows the pointer across the window, held to the pane limits.
    m_lastX = std::clamp(platform::pointerScreenX() - m_window.left(), kPaneMin, kPaneMax);
    m_guide.setBounds(m_lastX, m_pane.top(), 1, m_pane.height() - 2);
    m_guide.setVisible(true);
    m_guide.raise();
    m_window.redraw();
}

void PaneSplitter::MouseUp(std::int32_t x, std::int32_t)
{
    // x counts from the grip, so it serves as the distance moved. With the pane's right edge at
    // 200, x = -30 asks for 170; if that is below kPaneMin, d shrinks until the edge lands exactly
    // on the limit.
    const std::int32_t right = m_pane.left() + m_pane.width();
    std::int32_t d = x;
    if (right + d < kPaneMin)
        d = kPaneMin - right;
    if (right + d > kPaneMax)
        d = kPaneMax - right;
    m_move(d);
    m_guide.setVisible(false);
    m_window.setCursor(platform::Window::Cursor::Arrow);
    m_window.redraw();
}

std::int32_t PaneSplitter::left() const { return m_grip.left(); }
