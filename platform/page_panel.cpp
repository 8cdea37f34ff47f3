/*
 * Stacks several child widgets over the window's content area and shows one of them, so that
 * showing a layer shows the controls moved onto it. setValue switches the layer, then tells the
 * subclass through pageChanged and the program through onChange. The layers belong to the content
 * area, not to the panel's own widget, so they are held as QPointers that turn null when Qt
 * deletes them.
 */
#include "platform/page_panel.h"

#include "platform/window.h"

#include <QFrame>

namespace platform {

PagePanel::PagePanel(Window &window, const QString &name, int pageCount)
    : PagePanel(window, name, pageCount, new QFrame)
{
    static_cast<QFrame *>(widget())->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
}

PagePanel::PagePanel(Window &window, const QString &name, int pageCount, QWidget *panelWidget)
    : Control(window, name, panelWidget)
{
    // Each page is a transparent layer over the whole content area, so its controls keep
    // content-area coordinates; a layer as large as a window can get needs no resizing.
    for (int i = 0; i < pageCount; ++i) {
        auto *page = new QWidget(window.contentArea());
        page->setObjectName(name + QStringLiteral("Page") + QString::number(i));
        page->setGeometry(0, 0, QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX / 2);
        page->setVisible(i == 0);
        m_pages.emplace_back(page);
    }
}

void PagePanel::setValue(int page)
{
    // With 3 pages and page 0 current, setValue(3) and setValue(0) both return here, and no
    // callback runs.
    if (page < 0 || page >= pageCount() || page == m_value)
        return;
    m_value = page;
    for (int i = 0; i < pageCount(); ++i) {
        if (m_pages[i])
            m_pages[i]->setVisible(i == m_value);
    }
    pageChanged();
    if (onChange)
        onChange();
}

void PagePanel::addToPage(Control &control, int page)
{
    if (page < 0 || page >= pageCount() || !m_pages[page] || !control.widget())
        return;
    QWidget *w = control.widget();
    const QRect bounds = w->geometry();
    // Read before setParent, which hides the widget and moves it. isHidden gives the control's own
    // flag, even when its parent is hidden.
    const bool visible = !w->isHidden();
    w->setParent(m_pages[page]);
    w->setGeometry(bounds);
    w->setVisible(visible);
}

QWidget *PagePanel::pageLayer(int page) const
{
    return page >= 0 && page < pageCount() ? m_pages[page].data() : nullptr;
}

int PagePanel::pageOf(const Control &control) const
{
    if (!control.widget())
        return -1;
    for (int i = 0; i < pageCount(); ++i) {
        if (m_pages[i] && control.widget()->parentWidget() == m_pages[i])
            return i;
    }
    return -1;
}

} // namespace platform
