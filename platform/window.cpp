#include "platform/window.h"

#include "platform/background_task.h"
#include "platform/deferred_requests.h"
#include "platform/key_text.h"
#include "platform/push_button.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

namespace platform {

class WindowWidget : public QWidget
{
public:
    explicit WindowWidget(Window &owner) : m_owner(owner) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        PushButton *target = nullptr;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            target = m_owner.defaultButton();
        else if (event->key() == Qt::Key_Escape)
            target = m_owner.cancelButton();
        if (target) {
            target->push();
            return;
        }
        if (event->key() == Qt::Key_Escape && m_owner.dismissByUser())
            return;
        const QString key = keyText(*event);
        if (!key.isEmpty() && m_owner.onKeyDown && m_owner.onKeyDown(key))
            return;
        QWidget::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A click on the content area's background comes here from the area.
        const QPoint at = event->position().toPoint();
        QWidget *hit = childAt(at);
        const QPoint inContent = at - QPoint(0, m_owner.menuBarHeight());
        if ((!hit || hit == m_owner.m_area) && m_owner.onMouseDown && m_owner.onMouseDown(inContent.x(), inContent.y()))
            return;
        QWidget::mousePressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        // The window manager draws a close control on every framed window; only a document
        // window, or one given its road out (setEscapeCloses), heeds it.
        event->ignore();
        if (!m_owner.dismissByUser() && m_owner.hasCloseBox())
            m_owner.userClose();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        m_owner.layoutFrame();
        // The user can resize only a shown document window; any other report of a new size
        // is the window system answering an older request.
        if (isVisible() && m_owner.m_frame == Window::Frame::Document)
            m_owner.m_size = event->size() - QSize(0, m_owner.menuBarHeight());
        if (m_owner.onResized)
            m_owner.onResized();
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::ActivationChange)
            return;
        if (isActiveWindow() && m_owner.onActivate)
            m_owner.onActivate();
        else if (!isActiveWindow() && m_owner.onDeactivate)
            m_owner.onDeactivate();
    }

    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        if (!event->spontaneous())
            m_owner.endModalRuns();
    }

private:
    Window &m_owner;
};

Window::Window(Frame frame, const QString &title, int width, int height)
    : m_frame(frame), m_widget(new WindowWidget(*this)), m_area(new QWidget(m_widget)), m_size(width, height)
{
    m_area->setObjectName(QStringLiteral("contentArea"));
    Qt::WindowFlags flags;
    switch (frame) {
    case Frame::Document:
        flags = Qt::Window;
        break;
    case Frame::MovableModal:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case Frame::PlainBox:
        flags = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    case Frame::Floating:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        m_widget->setAttribute(Qt::WA_ShowWithoutActivating);
        break;
    }
    if (frame == Frame::Document)
        flags |= Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    m_growBox = frame == Frame::Document;
    m_widget->setWindowFlags(flags);
    m_widget->setWindowTitle(title);
    m_widget->resize(width, height);
    if (frame != Frame::Document)
        m_widget->setFixedSize(width, height);
    layoutFrame();
}

Window::~Window()
{
    m_controls.clear();
    delete m_widget.data();
}

Control *Window::control(const QString &name) const
{
    for (const auto &c : m_controls) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

QWidget *Window::contentWidget() const { return m_widget; }

QWidget *Window::contentArea() const { return m_area; }

QSize Window::frameSize(QSize content) const
{
    const int bar = menuBarHeight();
    return QSize(content.width(), content.height() >= QWIDGETSIZE_MAX - bar ? QWIDGETSIZE_MAX : content.height() + bar);
}

void Window::layoutFrame()
{
    if (!m_widget)
        return;
    const int bar = menuBarHeight();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, m_widget->width(), bar);
    if (m_area)
        m_area->setGeometry(0, bar, m_widget->width(), std::max(0, m_widget->height() - bar));
}

void Window::setMenuBarWidget(QWidget *bar)
{
    if (!m_widget || !bar)
        return;
    delete m_menuBar.data();
    m_menuBar = bar;
    bar->setParent(m_widget);
    if (bar->maximumHeight() == QWIDGETSIZE_MAX)
        bar->setFixedHeight(bar->sizeHint().height());
    bar->show();
    if (m_frame == Frame::Document && m_growBox) {
        m_widget->setMinimumSize(frameSize(m_minimumSize));
        m_widget->setMaximumSize(frameSize(m_maximumSize));
    } else {
        m_widget->setFixedSize(frameSize(m_size));
    }
    m_widget->resize(frameSize(m_size));
    layoutFrame();
}

QString Window::title() const { return m_widget ? m_widget->windowTitle() : QString(); }

void Window::setTitle(const QString &title)
{
    if (m_widget)
        m_widget->setWindowTitle(title);
}

int Window::left() const { return m_widget ? m_widget->x() : 0; }
int Window::top() const { return m_widget ? m_widget->y() + menuBarHeight() : 0; }
int Window::width() const { return m_widget ? m_size.width() : 0; }
int Window::height() const { return m_widget ? m_size.height() : 0; }

void Window::setLeft(int left)
{
    if (m_widget)
        m_widget->move(left, m_widget->y());
}

void Window::setTop(int top)
{
    if (m_widget)
        m_widget->move(left(), top - menuBarHeight());
}

void Window::setWidth(int width)
{
    if (!m_widget)
        return;
    m_size.setWidth(width);
    // A window the user cannot resize still takes the size code gives it.
    if (m_frame != Frame::Document || !m_growBox)
        m_widget->setFixedWidth(width);
    m_widget->resize(frameSize(m_size));
    m_size = contentSizeOf(m_widget->size()); // as the size limits allow
    layoutFrame();
}

void Window::setHeight(int height)
{
    if (!m_widget)
        return;
    m_size.setHeight(height);
    if (m_frame != Frame::Document || !m_growBox)
        m_widget->setFixedHeight(frameSize(m_size).height());
    m_widget->resize(frameSize(m_size));
    m_size = contentSizeOf(m_widget->size()); // as the size limits allow
    layoutFrame();
}

void Window::setContentBounds(int left, int top, int width, int height)
{
    if (!m_widget)
        return;
    m_size = QSize(width, height);
    if (m_frame != Frame::Document)
        m_widget->setFixedSize(frameSize(m_size));
    const QSize frame = frameSize(m_size);
    m_widget->setGeometry(left, top - menuBarHeight(), frame.width(), frame.height());
    m_size = contentSizeOf(m_widget->size()); // as the size limits allow
    layoutFrame();
}

void Window::setCursor(Cursor cursor)
{
    m_cursor = cursor;
    if (!m_widget)
        return;
    switch (cursor) {
    case Cursor::Arrow:
        m_widget->unsetCursor();
        break;
    case Cursor::ColumnSizer:
        m_widget->setCursor(Qt::SplitHCursor);
        break;
    case Cursor::Wait:
        m_widget->setCursor(Qt::WaitCursor);
        break;
    }
}

void Window::setBackgroundColor(const QColor &color)
{
    if (!m_widget)
        return;
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, color);
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(true);
}

void Window::redraw()
{
    if (m_widget)
        m_widget->update();
}

void Window::redrawNow()
{
    if (m_widget && m_widget->isVisible())
        m_widget->repaint();
}

void Window::takeFocus()
{
    // Only code gives the window the focus: were it click-focusable, a click on a control that
    // takes none (the menu bar, a tool button, a canvas) would pass the focus up to the window
    // and away from the field the Edit menu and the typing act on.
    if (m_widget)
        m_widget->setFocus(Qt::ActiveWindowFocusReason);
}

void Window::setMinimumSize(int width, int height)
{
    m_minimumSize = QSize(width, height);
    if (m_widget && m_frame == Frame::Document && m_growBox) {
        m_widget->setMinimumSize(frameSize(m_minimumSize));
        m_size = contentSizeOf(m_widget->size());
    }
}

void Window::setMaximumSize(int width, int height)
{
    // 0 is no limit, as the framework has it.
    const auto limit = [](int v) { return v <= 0 ? QWIDGETSIZE_MAX : std::min(v, QWIDGETSIZE_MAX); };
    m_maximumSize = QSize(limit(width), limit(height));
    if (m_widget && m_frame == Frame::Document && m_growBox) {
        m_widget->setMaximumSize(frameSize(m_maximumSize));
        m_size = contentSizeOf(m_widget->size());
    }
}

bool Window::hasGrowBox() const { return m_growBox; }

void Window::setGrowBox(bool on)
{
    if (!m_widget || m_frame != Frame::Document)
        return;
    m_growBox = on;
    if (on) {
        m_widget->setMinimumSize(frameSize(m_minimumSize));
        m_widget->setMaximumSize(frameSize(m_maximumSize));
        m_size = contentSizeOf(m_widget->size());
    } else {
        m_widget->setFixedSize(frameSize(m_size));
    }
}

bool Window::hasZoomBox() const
{
    return m_widget && m_widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

void Window::setZoomBox(bool on) { setFrameFlag(Qt::WindowMaximizeButtonHint, on); }

bool Window::hasCollapseBox() const
{
    return m_widget && m_widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

void Window::setCollapseBox(bool on) { setFrameFlag(Qt::WindowMinimizeButtonHint, on); }

void Window::setFrameFlag(Qt::WindowType flag, bool on)
{
    if (!m_widget || m_frame != Frame::Document)
        return;
    const bool shown = m_widget->isVisible();
    m_widget->setWindowFlag(flag, on);
    // Changing a frame flag takes the window off screen; put it back.
    if (shown)
        m_widget->show();
}

void Window::show()
{
    if (!m_widget || m_closed)
        return;
    // A late answer of the window system to an earlier size may have reached the hidden
    // widget; the window opens at the size it was given.
    if (m_widget->size() != frameSize(m_size))
        m_widget->resize(frameSize(m_size));
    m_widget->show();
    m_widget->raise();
    // A floating window reports on work the user started elsewhere: it leaves the focus there.
    if (m_frame != Frame::Floating)
        m_widget->activateWindow();
}

void Window::hide()
{
    if (m_widget)
        m_widget->hide();
    endModalRuns();
}

void Window::close()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_widget) {
        m_widget->hide();
        // Later: close() is often called from a handler of one of the window's own controls.
        m_widget->deleteLater();
    }
    endModalRuns();
    if (onClose)
        onClose();
}

void Window::userClose()
{
    // The close may end the program or its document, which a running operation or another
    // window's box may be using: it waits for them. A window's own box closes in its own run.
    if ((detail::yieldTurnRunning() || deferredRequestsHeld()) && !isInModalRun()) {
        deferRequest([this, widget = QPointer<QWidget>(m_widget)] {
            // The widget lives as long as the window: a window gone meanwhile is not touched.
            // The queue runs this once nothing else runs; the hold there is this run's own,
            // and asking again would only put the close back in the queue, for ever.
            if (widget && !m_closed)
                closeAsAsked();
        });
        return;
    }
    closeAsAsked();
}

void Window::closeAsAsked()
{
    if (onCloseRequest && onCloseRequest())
        return;
    close();
}

void Window::setEscapeCloses(PushButton *button)
{
    m_escapeCloses = true;
    m_closeButton = button;
}

bool Window::dismissByUser()
{
    if (!m_escapeCloses)
        return false;
    if (!m_closeButton)
        userClose();
    else if (isUsable(*m_closeButton))
        m_closeButton->push();
    return true;
}

bool Window::isVisible() const { return m_widget && !m_closed && m_widget->isVisible(); }

bool Window::isUsable(const PushButton &button) const
{
    // A button on a page that is not showing is out of reach, as it is for the mouse.
    return button.isVisible() && button.isEnabled() && button.widget() && button.widget()->isVisibleTo(contentWidget());
}

PushButton *Window::usableButton(bool (PushButton::*marked)() const) const
{
    for (const auto &c : m_controls) {
        auto *b = dynamic_cast<PushButton *>(c.get());
        if (b && (b->*marked)() && isUsable(*b))
            return b;
    }
    return nullptr;
}

PushButton *Window::defaultButton() const { return usableButton(&PushButton::isDefault); }

PushButton *Window::cancelButton() const { return usableButton(&PushButton::isCancel); }

void Window::endModalRuns()
{
    // A hide while a KeepModalRun holds the window leaves its runs going; closing does not.
    if (m_keptModalRuns > 0 && !m_closed)
        return;
    for (QEventLoop *loop : m_modalLoops)
        loop->quit();
}

} // namespace platform
