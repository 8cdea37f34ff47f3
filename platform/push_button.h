#pragma once

#include "platform/control.h"

#include <functional>

class QPushButton;

namespace platform {

class PushButton : public Control
{
public:
    PushButton(Window &window, const QString &name);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Return presses the default button, Escape the cancel button.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool isCancel) { m_cancel = isCancel; }

    // Presses the button as a click does; a disabled button does nothing.
    void push();

    std::function<void()> onAction;

private:
    QPushButton *button() const;
    QString m_caption;
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace platform
