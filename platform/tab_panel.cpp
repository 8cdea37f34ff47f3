/*
 * Joins a QTabWidget's row of tabs to the pages of a PagePanel. A click on a tab reaches
 * setValue() through currentChanged, and pageChanged() selects the tab that matches value(). The
 * tab widget's own pages are empty; the controls lie on the base class's page layers, and
 * uncoverTabRow() cuts the row out of their masks. It runs again when the panel's geometry changes
 * or TabRowWatch sees the tab bar move or change size.
 */
#include "platform/tab_panel.h"

#include <algorithm>

#include <QEvent>
#include <QRegion>
#include <QTabBar>
#include <QTabWidget>

namespace platform {

// The tab row takes its size when the panel lays itself out (shown, resized, a new font).
struct TabPanel::TabRowWatch : QObject
{
    explicit TabRowWatch(TabPanel &panel) : panel(panel) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            panel.uncoverTabRow();
        // The event is only observed; true would keep it from the tab bar.
        return false;
    }

    TabPanel &panel;
};

TabPanel::TabPanel(Window &window, const QString &name, const QStringList &captions)
    : PagePanel(window, name, int(captions.size()), new QTabWidget), m_watch(std::make_unique<TabRowWatch>(*this))
{
    for (const QString &caption : captions) {
        QString shown = caption;
        // A single "&" would be taken as a shortcut mark, so "R&D" is stored as "R&&D"; captions()
        // turns it back.
        tabs()->addTab(new QWidget, shown.replace(u'&', QLatin1String("&&")));
    }
    tabs()->setTabPosition(QTabWidget::North);
    tabs()->tabBar()->installEventFilter(m_watch.get());
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged.
    QObject::connect(tabs(), &QTabWidget::currentChanged, tabs(), [this](int index) { setValue(index); });
    uncoverTabRow();
}

TabPanel::~TabPanel()
{
    if (QTabWidget *panel = tabs())
        panel->tabBar()->removeEventFilter(m_watch.get());
}

QTabWidget *TabPanel::tabs() const { return static_cast<QTabWidget *>(widget()); }

QStringList TabPanel::captions() const
{
    QStringList list;
    if (tabs()) {
        for (int i = 0; i < tabs()->count(); ++i)
            list << tabs()->tabText(i).replace(QLatin1String("&&"), QLatin1String("&"));
    }
    return list;
}

QRect TabPanel::tabRect(int page) const
{
    if (!tabs())
        return {};
    const QTabBar *bar = tabs()->tabBar();
    const QRect inBar = bar->tabRect(page);
    // Two steps lead to the content area: from the bar to the tab widget, then by the widget's own
    // position.
    return inBar.translated(bar->mapTo(tabs(), QPoint(0, 0)) + tabs()->pos());
}

void TabPanel::pageChanged()
{
    if (tabs() && tabs()->currentIndex() != value())
        tabs()->setCurrentIndex(value());
}

void TabPanel::geometryChanged() { uncoverTabRow(); }

void TabPanel::uncoverTabRow()
{
    if (!tabs())
        return;
    const QTabBar *bar = tabs()->tabBar();
    // Before the first layout the bar's geometry can be smaller than the row will be, so the size
    // hint sets a lower bound.
    const int rowHeight = std::max(bar->geometry().bottom() + 1, bar->sizeHint().height());
    const QRect row(left(), top(), width(), rowHeight);
    for (int i = 0; i < pageCount(); ++i) {
        if (QWidget *layer = pageLayer(i))
            layer->setMask(QRegion(layer->rect()).subtracted(QRegion(row)));
    }
}

} // namespace platform
