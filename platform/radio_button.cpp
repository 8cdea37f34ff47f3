#include "platform/radio_button.h"

#include "platform/window.h"

#include <QRadioButton>

namespace platform {

namespace {

// Qt's own exclusive groups refuse to leave every button off and tie a group to a parent
// widget; the group here is a name, and a click only ever turns a button on.
class GroupedRadio : public QRadioButton
{
protected:
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
    }
};

} // namespace

RadioButton::RadioButton(Window &window, const QString &name, const QString &group)
    : Control(window, name, new GroupedRadio), m_group(group)
{
    button()->setAutoExclusive(false);
    QObject::connect(button(), &QRadioButton::toggled, [this](bool on) {
        if (on)
            turnedOn();
    });
}

QRadioButton *RadioButton::button() const { return static_cast<QRadioButton *>(widget()); }

QString RadioButton::caption() const
{
    return widget() ? button()->text().replace(QLatin1String("&&"), QLatin1String("&")) : QString();
}

void RadioButton::setCaption(const QString &caption)
{
    if (widget())
        button()->setText(QString(caption).replace(u'&', QLatin1String("&&")));
}

bool RadioButton::value() const { return widget() && button()->isChecked(); }

void RadioButton::setValue(bool value)
{
    if (widget())
        button()->setChecked(value);
}

void RadioButton::turnedOn()
{
    for (const auto &control : window().controls()) {
        auto *other = dynamic_cast<RadioButton *>(control.get());
        if (other && other != this && other->m_group == m_group)
            other->setValue(false);
    }
    if (onAction)
        onAction();
}

} // namespace platform
