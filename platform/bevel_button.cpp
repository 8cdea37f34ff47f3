/*
 * Drives a QToolButton as a control: its signals are passed to the handlers, and the pressed state
 * lives in the widget alone, so without a widget only the caption is remembered.
 */
#include "platform/bevel_button.h"

#include <QPixmap>
#include <QToolButton>

namespace platform {

BevelButton::BevelButton(Window &window, const QString &name) : Control(window, name, new QToolButton)
{
    button()->setFocusPolicy(Qt::NoFocus);
    button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(button(), &QToolButton::clicked, [this] {
        if (onAction)
            onAction();
    });
    QObject::connect(button(), &QToolButton::pressed, [this] {
        if (onMouseDown)
            onMouseDown(0, 0);
    });
}

QToolButton *BevelButton::button() const { return static_cast<QToolButton *>(widget()); }

void BevelButton::setCaption(const QString &caption)
{
    m_caption = caption;
    if (button())
        button()->setText(caption);
}

void BevelButton::setIcon(const QImage &icon)
{
    if (!button())
        return;
    button()->setIcon(QIcon(QPixmap::fromImage(icon)));
    button()->setIconSize(icon.size());
    // The caption held now decides the style, so set the caption before the icon if both are to
    // show.
    button()->setToolButtonStyle(m_caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

bool BevelButton::isToggle() const { return button() && button()->isCheckable(); }

void BevelButton::setToggle(bool toggle)
{
    if (button())
        button()->setCheckable(toggle);
}

bool BevelButton::value() const { return button() && button()->isChecked(); }

void BevelButton::setValue(bool pressed)
{
    // setChecked does not emit clicked, so onAction stays quiet.
    if (button())
        button()->setChecked(pressed);
}

void BevelButton::push()
{
    // click() also emits pressed, so onMouseDown runs before onAction, and a toggle button changes
    // its state.
    if (button() && button()->isEnabled())
        button()->click();
}

} // namespace platform
