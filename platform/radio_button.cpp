#include "platform/radio_button.h"

#include "platform/window.h"

#include <QRadioButton>

namespace platform {

// Qt's own exclusion groups buttons by parent widget and never lets code turn the last one
// off; here the group is the control's and exclusion is done by hand.
class RadioGroupButton : public QRadioButton
{
public:
    RadioGroupButton() { setAutoExclusive(false); }

protected:
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
    }
};

RadioButton::RadioButton(Window &window, const QString &name, const GroupBox *group)
    : Control(window, name, new RadioGroupButton), m_group(group)
{
    QObject::connect(button(), &QRadioButton::toggled, [this](bool on) {
        if (on)
            turnedOn();
    });
}

RadioGroupButton *RadioButton::button() const { return static_cast<RadioGroupButton *>(widget()); }

void RadioButton::setCaption(const QString &caption)
{
    m_caption = caption;
    if (widget())
        button()->setText(QString(caption).replace(u'&', QLatin1String("&&")));
}

bool RadioButton::value() const { return widget() && button()->isChecked(); }

void RadioButton::setValue(bool on)
{
    if (widget())
        button()->setChecked(on);
}

// The others go off before the handler runs, so it reads the group as it now stands.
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
