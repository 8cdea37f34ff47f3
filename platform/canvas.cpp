/*
 * Turns the Qt events of a widget into calls of the canvas's handlers, and offers a Graphics only
 * while a paint runs. Invalidating asks for an update; the paint event that follows opens a
 * painter and hands it to paintInto, which fills the background if asked and runs onPaint. A press
 * that its handler takes starts a drag that lasts until the next release. Scrolling moves the
 * controls lying on the canvas and keeps a running total of the shift, by which later calls
 * recognise them.
 */
#include "platform/canvas.h"

#include "platform/graphics.h"
#include "platform/text_metrics.h"
#include "platform/window.h"
#include "platform/yield.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

namespace platform {

class CanvasWidget : public QWidget
{
public:
    Canvas *owner = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!owner)
            return;
        // Drawing may call yield() (a long outline, a topic laid out); a turn in here would
        // paint the window again while this painter is open, which the backing store does not
        // survive. The turns wait for the loop that comes after the paint.
        const NoYieldScope painting;
        QPainter painter(this);
        owner->paintInto(painter);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (owner && owner->onMouseDown && owner->onMouseDown(at.x(), at.y())) {
            owner->m_pressTaken = true;
            event->accept();
            return;
        }
        // The base class ignores the press, so it travels on to the parent widget.
        QWidget::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (owner && owner->onMouseMove)
            owner->onMouseMove(at.x(), at.y());
        // Mouse tracking also delivers moves with no button held, so the button check keeps a
        // hover from counting as a drag.
        if (owner && owner->m_pressTaken && event->buttons() != Qt::NoButton && owner->onMouseDrag)
            owner->onMouseDrag(at.x(), at.y());
        QWidget::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (owner && owner->m_pressTaken) {
            // Cleared before the handler runs, so events handled inside onMouseUp no longer see a
            // drag.
            owner->m_pressTaken = false;
            if (owner->onMouseUp)
                owner->onMouseUp(at.x(), at.y());
            event->accept();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint angle = event->angleDelta();
        const QPoint pixels = event->pixelDelta();
        if (owner && owner->onWheel && owner->onWheel(angle.x(), angle.y(), pixels.x(), pixels.y())) {
            event->accept();
            return;
        }
        QWidget::wheelEvent(event);
    }

    void enterEvent(QEnterEvent *event) override
    {
        if (owner && owner->onMouseEnter)
            owner->onMouseEnter();
        QWidget::enterEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        if (owner && owner->onMouseExit)
            owner->onMouseExit();
        QWidget::leaveEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        if (owner && owner->onGotFocus)
            owner->onGotFocus();
        QWidget::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        if (owner && owner->onLostFocus)
            owner->onLostFocus();
        QWidget::focusOutEvent(event);
    }
};

Canvas::Canvas(Window &window, const QString &name)
    : Control(window, name, new CanvasWidget), m_textFont(textFont(QString(), 12, false, false, false))
{
    static_cast<CanvasWidget *>(widget())->owner = this;
    widget()->setFocusPolicy(Qt::NoFocus);
    // Hover reaches onMouseMove without a button held.
    widget()->setMouseTracking(true);
}

void Canvas::setHelpTag(const QString &text)
{
    if (widget())
        widget()->setToolTip(text);
}

QString Canvas::helpTag() const { return widget() ? widget()->toolTip() : QString(); }

QColor Canvas::backgroundColor() const
{
    return widget() ? widget()->palette().color(QPalette::Window) : QColor(Qt::white);
}

void Canvas::setTakesFocus(bool takes)
{
    if (widget())
        widget()->setFocusPolicy(takes ? Qt::ClickFocus : Qt::NoFocus);
}

void Canvas::invalidate()
{
    if (widget())
        widget()->update();
}

void Canvas::paintInto(QPainter &painter)
{
    Graphics graphics(painter);
    Graphics *const outer = m_activeGraphics;
    // The pointer refers to a local object, so it holds only for this call; putting the outer one
    // back lets a paint nested in another return to its caller's graphics.
    m_activeGraphics = &graphics;
    if (m_eraseBackground && widget())
        painter.fillRect(QRect(0, 0, width(), height()), widget()->palette().window());
    if (onPaint)
        onPaint(graphics);
    m_activeGraphics = outer;
}

void Canvas::scrollBy(int dx, int dy)
{
    if (!widget() || (dx == 0 && dy == 0))
        return;
    // A control is on the canvas when it shares the canvas's layer and lies inside it with
    // the scrolling undone, so one scrolled out of sight still comes back. A control of
    // another layer (the control bar, another page) only overlaps it.
    const QRect area(left(), top(), width(), height());
    for (const auto &control : window().controls()) {
        Control &c = *control;
        if (&c == this || !c.widget() || c.widget()->parentWidget() != widget()->parentWidget())
            continue;
        // Undoing the total shift gives the place before any scrolling: a control at top 20,
        // scrolled by -30, stands at -10, and -10 - (-30) is 20 again, still inside a canvas whose
        // top is 0.
        const QRect unscrolled(c.left() - m_scrolledX, c.top() - m_scrolledY, c.width(), c.height());
        if (area.contains(unscrolled))
            c.setBounds(c.left() + dx, c.top() + dy, c.width(), c.height());
    }
    // Added only after the loop, which needs the total that matches the controls' places before
    // this move.
    m_scrolledX += dx;
    m_scrolledY += dy;
    // QWidget::scroll moves the widget's pixels and its children; the controls moved above are
    // siblings, which it leaves alone.
    widget()->scroll(dx, dy);
    invalidate();
}

void Canvas::setTextSettings(const QString &family, int size, bool bold, bool italic, bool underline)
{
    m_textFont = textFont(family, size, bold, italic, underline);
}

int Canvas::stringWidth(const QString &text) const { return textWidth(m_textFont, text); }

// The qualifier is needed because this member hides the free function of the same name.
int Canvas::textHeight() const { return platform::textHeight(m_textFont); }

int wheelScrollLines()
{
    // Without a QApplication there is no desktop setting to ask, so the answer is 3.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::wheelScrollLines() : 3;
}

} // namespace platform
