#include "platform/canvas.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
class CanvasWidget : public QWidget
{
public:
    Canvas *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!owner)
            return;
        QPainter painter(this);
        owner->paintInto(painter);
    }
};
} // namespace

Canvas::Canvas(Window &window, const QString &name) : Control(window, name, new CanvasWidget)
{
    static_cast<CanvasWidget *>(widget())->owner = this;
    widget()->setFocusPolicy(Qt::NoFocus);
}

void Canvas::invalidate()
{
    if (widget())
        widget()->update();
}

void Canvas::paintInto(QPainter &painter)
{
    if (m_eraseBackground && widget())
        painter.fillRect(QRect(0, 0, width(), height()), widget()->palette().window());
    if (onPaint)
        onPaint(painter);
}

} // namespace platform
