#pragma once

#include "platform/control.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace platform {

// A panel of pages, one shown at a time. A control put on a page keeps its geometry in the
// window's content area and shows only while its page is current, besides its own visible
// flag, which the page never changes.
class PagePanel : public Control
{
public:
    PagePanel(Window &window, const QString &name, int pageCount);

    int pageCount() const { return int(m_pages.size()); }
    // The current page, from 0.
    int value() const { return m_value; }
    void setValue(int page);

    void addToPage(Control &control, int page);
    // The page a control was put on; -1 for none.
    int pageOf(const Control &control) const;

    std::function<void()> onChange;

protected:
    // A panel drawn by `panelWidget` instead of a plain frame.
    PagePanel(Window &window, const QString &name, int pageCount, QWidget *panelWidget);
    // After the current page changed, before onChange.
    virtual void pageChanged() {}
    QWidget *pageLayer(int page) const;

private:
    std::vector<QPointer<QWidget>> m_pages;
    int m_value = 0;
};

} // namespace platform
