/*
 * Wraps a QPushButton so that a click and a call to push() take the same path to onAction. The
 * caption and default state are also kept in members, so they stay readable when widget() is null.
 */
#include "platform/push_button.h"

#include <QPushButton>

namespace platform {

PushButton::PushButton(Window &window, const QString &name)
    : Control(window, name, new QPushButton)
{
    button()->setAutoDefault(false);
    button()->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button(), &QPushButton::clicked, [this] { push(); });
}

QPushButton *PushButton::button() const { return static_cast<QPushButton *>(widget()); }

void PushButton::setCaption(const QString &caption)
{
    m_caption = caption;
    if (widget()) {
        QString shown = caption;
        // Qt takes a single & as a shortcut mark, so "Save & Quit" is set as "Save && Quit".
        button()->setText(shown.replace(u'&', QLatin1String("&&")));
    }
}

void PushButton::setDefault(bool isDefault)
{
    m_default = isDefault;
    if (widget())
        button()->setDefault(isDefault);
}

void PushButton::push()
{
    if (isEnabled() && onAction)
        onAction();
}

} // namespace platform
