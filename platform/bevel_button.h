#pragma once

#include "platform/control.h"

#include <QImage>
#include <functional>

class QToolButton;

namespace platform {

// A bevel button: a caption and/or an icon; of the push kind, or of the toggle kind whose
// pressed state stays until code or a click changes it. It takes no keyboard focus.
class BevelButton : public Control
{
public:
    BevelButton(Window &window, const QString &name);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setIcon(const QImage &icon);

    bool isToggle() const;
    void setToggle(bool toggle);
    // The pressed state of a toggle button; setting it fires nothing.
    bool value() const;
    void setValue(bool pressed);

    // Clicks the button as the user does; a disabled button does nothing.
    void push();

    std::function<void()> onAction;
    // A press on the button (before its action). True: handled.
    std::function<bool(int x, int y)> onMouseDown;

private:
    QToolButton *button() const;
    QString m_caption;
};

} // namespace platform
