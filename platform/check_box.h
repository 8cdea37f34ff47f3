#pragma once

#include "platform/control.h"

#include <functional>

class QCheckBox;

namespace platform {

// A check box; a value set by code fires onAction as a click does.
class CheckBox : public Control
{
public:
    CheckBox(Window &window, const QString &name);

    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const;
    void setValue(bool value);

    std::function<void()> onAction;

private:
    QCheckBox *box() const;
};

} // namespace platform
