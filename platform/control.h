#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

class Window;

// A control of a window: a named Qt widget at absolute pixel geometry inside the window's
// content area. Visibility is the control's own property, not whether it is on screen now.
class Control
{
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &name() const { return m_name; }
    Window &window() const { return m_window; }
    QWidget *widget() const { return m_widget; }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    bool isVisible() const;
    void setVisible(bool visible);
    // Brings the control in front of its neighbours.
    void raise();
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // Gives the control the keyboard focus of its window (taken at once when the window is
    // active, else when it next becomes active).
    void setFocus();
    // Whether the control holds its window's keyboard focus.
    bool hasFocus() const;

    // The text font as the framework sizes it: points are pixels.
    void setTextFont(const QString &family, int size);

protected:
    Control(Window &window, const QString &name, QWidget *widget);
    // After every change of the control's geometry.
    virtual void geometryChanged() {}

private:
    Window &m_window;
    QString m_name;
    QPointer<QWidget> m_widget;
};

} // namespace platform
