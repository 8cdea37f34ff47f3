/*
 * Keeps a Qt widget in step with the program's control. The widget is held through a QPointer, so
 * once Qt has deleted it reads give 0 or false and setters do nothing. Each geometry setter ends
 * in setBounds(), the one place that tells the subclass through geometryChanged().
 */
#include "platform/control.h"

#include "platform/fonts.h"
#include "platform/window.h"

namespace platform {

Control::Control(Window &window, const QString &name, QWidget *widget)
    : m_window(window), m_name(name), m_widget(widget)
{
    // From here the content area owns the widget as its parent and may delete it before the
    // control goes.
    widget->setParent(window.contentArea());
    widget->setObjectName(name);
    widget->setFont(systemFont(12));
    // Giving a widget a new parent hides it, so it has to be shown again.
    widget->show();
}

Control::~Control()
{
    // Null when the parent or a subclass's destructor has already deleted the widget; deleting
    // null does nothing.
    delete m_widget.data();
}

int Control::left() const { return m_widget ? m_widget->x() : 0; }
int Control::top() const { return m_widget ? m_widget->y() : 0; }
int Control::width() const { return m_widget ? m_widget->width() : 0; }
int Control::height() const { return m_widget ? m_widget->height() : 0; }

void Control::setLeft(int left) { setBounds(left, top(), width(), height()); }
void Control::setTop(int top) { setBounds(left(), top, width(), height()); }
void Control::setWidth(int width) { setBounds(left(), top(), width, height()); }
void Control::setHeight(int height) { setBounds(left(), top(), width(), height); }

void Control::setBounds(int left, int top, int width, int height)
{
    if (!m_widget)
        return;
    m_widget->setGeometry(left, top, width, height);
    geometryChanged();
}

void Control::raise()
{
    if (m_widget)
        m_widget->raise();
}

bool Control::isVisible() const { return m_widget && !m_widget->isHidden(); }

void Control::setVisible(bool visible)
{
    if (m_widget)
        m_widget->setVisible(visible);
}

// Qt also reports false while a parent of the widget is disabled.
bool Control::isEnabled() const { return m_widget && m_widget->isEnabled(); }

void Control::setEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void Control::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

// Asks the window, not the application, so the answer can be true while the window is inactive.
bool Control::hasFocus() const { return m_widget && m_widget->window()->focusWidget() == m_widget; }

void Control::setTextFont(const QString &family, int size)
{
    if (m_widget)
        m_widget->setFont(fontFor(family, size));
}

} // namespace platform
