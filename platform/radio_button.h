#pragma once

#include "platform/control.h"

#include <functional>

class QRadioButton;

namespace platform {

// A radio button of a named group: turning one on turns the others of its group in the
// same window off. A click on a button that is on changes nothing. Turning a button on, by a
// click or by code, fires its onAction (and only its own); code may also turn a button off,
// so that every button of a group is off.
class RadioButton : public Control
{
public:
    RadioButton(Window &window, const QString &name, const QString &group = QString());

    QString group() const { return m_group; }
    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const;
    void setValue(bool value);

    std::function<void()> onAction;

private:
    QRadioButton *button() const;
    void turnedOn();
    QString m_group;
};

} // namespace platform
