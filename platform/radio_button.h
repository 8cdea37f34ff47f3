#pragma once

#include "platform/control.h"

#include <functional>

namespace platform {

class GroupBox;
class RadioGroupButton;

// A radio button. The buttons of one group exclude each other: those that name the same
// group box, or those of the window that name none. Turning one on, by a click or by code,
// turns the others off and fires its onAction; turning one off fires nothing, and code may
// leave every button of a group off. A click on a button that is on changes nothing.
class RadioButton : public Control
{
public:
    RadioButton(Window &window, const QString &name, const GroupBox *group = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool value() const;
    void setValue(bool on);
    const GroupBox *group() const { return m_group; }

    std::function<void()> onAction;

private:
    RadioGroupButton *button() const;
    void turnedOn();
    const GroupBox *m_group;
    QString m_caption;
};

} // namespace platform
