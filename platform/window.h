#pragma once

#include "platform/control.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace platform {

class PushButton;
class WindowWidget;

// A top-level window of the program. Its controls are members found by name; geometry is in
// pixels of the content area. Closing destroys the window's widgets for good: a closed
// window is never shown again (its owner builds a new one).
class Window
{
public:
    enum class Frame {
        Document,      // title bar with close, minimise and maximise controls
        MovableModal,  // title bar, no close, minimise or maximise control, not resizable
        PlainBox,      // no title bar
        Floating,      // small title bar, stays above the program's windows; no buttons
    };

    Window(Frame frame, const QString &title, int width, int height);
    virtual ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // Creates a control owned by this window at the given geometry.
    template <class T, class... Args>
    T &add(const QString &name, int left, int top, int width, int height, Args &&...args)
    {
        auto control = std::make_unique<T>(*this, name, std::forward<Args>(args)...);
        control->setBounds(left, top, width, height);
        T &ref = *control;
        m_controls.push_back(std::move(control));
        return ref;
    }

    Control *control(const QString &name) const;
    template <class T>
    T *find(const QString &name) const
    {
        return dynamic_cast<T *>(control(name));
    }
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

    // The top-level widget: the frame's client area, the menu bar included.
    QWidget *contentWidget() const;
    // Where the controls live: the content area, below the menu bar when there is one.
    QWidget *contentArea() const;
    Frame frame() const { return m_frame; }
    bool hasCloseBox() const { return m_frame == Frame::Document; }

    QString title() const;
    void setTitle(const QString &title);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    // Places the content area (not the frame) at (left, top) of the screen with this size.
    void setContentBounds(int left, int top, int width, int height);
    void setMinimumSize(int width, int height);
    QSize minimumSize() const { return m_minimumSize; }
    void setMaximumSize(int width, int height); // 0: no limit

    // The frame's grow box (the user can resize), zoom box (maximise) and collapse box
    // (minimise). Only a document window has them.
    bool hasGrowBox() const;
    void setGrowBox(bool on);
    bool hasZoomBox() const;
    void setZoomBox(bool on);
    bool hasCollapseBox() const;
    void setCollapseBox(bool on);

    // The menu bar shown while this window is in front (kept as a property: there is no
    // global menu bar here).
    bool menuBarVisible() const { return m_menuBarVisible; }
    void setMenuBarVisible(bool visible) { m_menuBarVisible = visible; }
    // Puts a bar above the content area, which keeps its size; the frame keeps its place (a
    // window not yet placed stays where the window system puts it) and grows by the bar's
    // height. The window owns the bar. Places and sizes are the content area's from then on.
    void setMenuBarWidget(QWidget *bar);
    QWidget *menuBarWidget() const { return m_menuBar; }
    int menuBarHeight() const { return m_menuBar ? m_menuBar->height() : 0; }

    void show();
    void hide();   // ends a modal run of this window, unless a KeepModalRun holds it
    void close();  // ends a modal run and destroys the window's widgets
    bool isVisible() const;
    bool isClosed() const { return m_closed; }
    bool isInModalRun() const { return !m_modalLoops.empty(); }

    // The first visible, enabled button marked default (Return) or cancel (Escape); one on a
    // page that is not showing does not count.
    PushButton *defaultButton() const;
    PushButton *cancelButton() const;

    // Repaints the whole content area, background included.
    void redraw();
    // The same, before it returns: for a window that shows progress while its caller works.
    void redrawNow();

    // The colour of the content area behind the controls.
    void setBackgroundColor(const QColor &color);

    // The pointer's shape over the whole window.
    enum class Cursor { Arrow, ColumnSizer, Wait };
    Cursor cursor() const { return m_cursor; }
    void setCursor(Cursor cursor);

    // The content area took a new size (the user's resize or code's).
    std::function<void()> onResized;
    // The window became the active one, or stopped being it.
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    // The user asked to close the window. True: the handler takes care of it (it may close
    // the window itself or keep it open); false: the window closes.
    std::function<bool()> onCloseRequest;
    // Gives the keyboard focus to the window itself, away from any control.
    void takeFocus();

    // The window manager draws a close control on every framed window, and only a document
    // window heeds it. From now on that control and Escape press `button` (the window's
    // Cancel, else its only closing button), or without one close the window as a document
    // window's control does. A button marked cancel still takes Escape first.
    void setEscapeCloses(PushButton *button = nullptr);

    // Runs once, when the window closes.
    std::function<void()> onClose;
    // A click on the window's background (not on a control), in content coordinates.
    // True: handled, the click goes no further.
    std::function<bool(int x, int y)> onMouseDown;
    // A key reached the window (no control took it), as keyText names it. True: consumed.
    std::function<bool(const QString &key)> onKeyDown;

private:
    friend class WindowWidget;
    friend void runModal(Window &window);
    friend class KeepModalRun;
    void userClose();
    // The close the user asked for, now: the window's handler, else the window closes.
    void closeAsAsked();
    // Escape or the close control of a window given setEscapeCloses; false for any other.
    bool dismissByUser();
    void endModalRuns();
    void setFrameFlag(Qt::WindowType flag, bool on);
    bool isUsable(const PushButton &button) const;
    PushButton *usableButton(bool (PushButton::*marked)() const) const;
    // The client size of the frame for a content area of that size.
    QSize frameSize(QSize content) const;
    QSize contentSizeOf(QSize frame) const { return frame - QSize(0, menuBarHeight()); }
    void layoutFrame();

    Frame m_frame;
    QPointer<WindowWidget> m_widget;
    QPointer<QWidget> m_area;
    QPointer<QWidget> m_menuBar;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<QEventLoop *> m_modalLoops;
    // KeepModalRun scopes alive for this window: hiding it leaves its runs going.
    int m_keptModalRuns = 0;
    bool m_menuBarVisible = false;
    bool m_growBox = true;
    // The size code gave the window, or the user by resizing it; what width() and height()
    // report even when the window system answers late.
    QSize m_size;
    QSize m_minimumSize{0, 0};
    QSize m_maximumSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    bool m_closed = false;
    Cursor m_cursor = Cursor::Arrow;
    bool m_escapeCloses = false;
    PushButton *m_closeButton = nullptr;
};

} // namespace platform
