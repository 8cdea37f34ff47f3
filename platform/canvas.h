#pragma once

#include "platform/control.h"
#include "platform/graphics.h"

#include <QFont>
#include <functional>

class QPainter;

namespace platform {

// A control the program draws itself. Drawing reaches the screen only from a paint: code
// outside one asks for a repaint, and the paint handler draws.
class Canvas : public Control
{
public:
    Canvas(Window &window, const QString &name);

    void setEraseBackground(bool erase) { m_eraseBackground = erase; }
    bool eraseBackground() const { return m_eraseBackground; }
    void invalidate();
    // A canvas that takes the focus gets it from a click, and its window's key-down then
    // hears the keys typed on it. Off by default: a click leaves the focus where it was.
    void setTakesFocus(bool takes);

    // Paints the canvas into any painter (screen, image, printer).
    void paintInto(QPainter &painter);
    // The graphics of the paint in progress; null outside a paint.
    Graphics *activeGraphics() const { return m_activeGraphics; }

    // Moves what the canvas shows by (dx, dy), and with it the controls that lie on the
    // canvas, then repaints.
    void scrollBy(int dx, int dy);

    // The text settings of the canvas's graphics: they stay until set again, shared by
    // everything that measures on this canvas.
    void setTextSettings(const QString &family, int size, bool bold, bool italic, bool underline);
    const QFont &textSettings() const { return m_textFont; }
    int stringWidth(const QString &text) const;
    int textHeight() const;

    // The help tag: the tool tip shown while the pointer rests on the canvas.
    void setHelpTag(const QString &text);
    QString helpTag() const;
    // The colour of the window behind the canvas, which clearing shows.
    QColor backgroundColor() const;

    std::function<void(Graphics &)> onPaint;
    // A mouse button went down at (x, y) of the canvas. True: handled.
    std::function<bool(int x, int y)> onMouseDown;
    // The pointer moved to (x, y) of the canvas, with or without a button down.
    std::function<void(int x, int y)> onMouseMove;
    // After a press the canvas took (onMouseDown returned true): each move with the button
    // held, then the release, at canvas coordinates.
    std::function<void(int x, int y)> onMouseDrag;
    std::function<void(int x, int y)> onMouseUp;
    // The pointer came over the canvas or left it.
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    // The wheel turned or a touchpad swiped over the canvas: angle in eighths of a degree (a
    // notch is 120), and the pixels where the device reports them (0 otherwise); positive
    // values turn away from the user or to the left. True: taken.
    std::function<bool(int angleX, int angleY, int pixelX, int pixelY)> onWheel;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

private:
    bool m_eraseBackground = true;
    Graphics *m_activeGraphics = nullptr;
    friend class CanvasWidget;
    bool m_pressTaken = false;
    int m_scrolledX = 0;
    int m_scrolledY = 0;
    QFont m_textFont;
};

// The lines one wheel notch scrolls on this desktop.
int wheelScrollLines();

} // namespace platform
