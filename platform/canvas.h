#pragma once

#include "platform/control.h"

#include <functional>

class QPainter;

namespace platform {

// A control the program draws itself.
class Canvas : public Control
{
public:
    Canvas(Window &window, const QString &name);

    void setEraseBackground(bool erase) { m_eraseBackground = erase; }
    bool eraseBackground() const { return m_eraseBackground; }
    void invalidate();

    // Paints the canvas into any painter (screen, image, printer).
    void paintInto(QPainter &painter);

    std::function<void(QPainter &)> onPaint;

private:
    bool m_eraseBackground = true;
};

} // namespace platform
