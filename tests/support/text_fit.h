#pragma once
// Whether every text of a window shows whole in its place, in the fonts the window is drawn
// with: each control's text measured against the room its control gives it.

#include "platform/popup_menu.h"
#include "platform/window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// A text that does not fit: which window, control and text, in which direction, and how many
// pixels it needs against how many it gets.
struct TextMisfit
{
    QString window;
    QString control;
    QString text;
    const char *across; // "wide" or "high"
    int needed;
    int given;
};

inline std::ostream &operator<<(std::ostream &os, const TextMisfit &m)
{
    return os << m.window.toStdString() << " / " << m.control.toStdString() << " \""
              << QString(m.text).replace(u'\n', QLatin1String("\\n")).toStdString() << "\" needs "
              << m.needed << " px " << m.across << ", gets " << m.given;
}

namespace text_fit {

// A caption as it shows: "&" marks the next letter as a mnemonic, "&&" shows one "&".
inline QSize captionSize(const QFontMetrics &metrics, const QString &caption)
{
    return metrics.size(Qt::TextShowMnemonic, caption);
}

// What the style needs of a button to say where it draws the caption.
inline QStyleOptionButton buttonOption(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

class Measure
{
public:
    explicit Measure(const QString &window) : m_window(window) {}

    // A control is a widget of a name of ours (Qt names its own parts "qt_...").
    void control(QWidget *w)
    {
        m_control = w->objectName();
        if (m_control.isEmpty() || m_control.startsWith(QLatin1String("qt_")))
            return;
        if (!hasText(w))
            return;
        inWindow(*w);
        if (auto *label = qobject_cast<QLabel *>(w))
            this->label(*label);
        else if (auto *button = qobject_cast<QPushButton *>(w))
            pushButton(*button);
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            checkable(*box, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            checkable(*radio, QStyle::SE_RadioButtonContents);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            groupBox(*group);
        else if (auto *tabs = qobject_cast<QTabWidget *>(w))
            tabBar(*tabs->tabBar(), tabs->width());
        else if (auto *list = qobject_cast<QTreeView *>(w))
            headings(*list);
        else if (auto *popup = qobject_cast<QComboBox *>(w))
            this->popup(*popup);
    }

    std::vector<TextMisfit> misfits;

private:
    static bool hasText(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return !label->text().isEmpty();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return !button->text().isEmpty();
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            return !group->title().isEmpty();
        if (auto *popup = qobject_cast<const QComboBox *>(w))
            return popup->count() > 0;
        return qobject_cast<const QTabWidget *>(w) || qobject_cast<const QTreeView *>(w);
    }

    static int wrappedWidth(const QLabel &label)
    {
        const int width = label.width();
        const QRect lines = label.fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                                             Qt::TextWordWrap | Qt::TextShowMnemonic, label.text());
        return std::min(width, lines.width());
    }

    // Where the control draws its text; the whole control for a list, a pop-up, a group box
    // and a tab panel.
    static QRect textRect(const QWidget &w)
    {
        const QRect all = w.rect();
        if (auto *label = qobject_cast<const QLabel *>(&w)) {
            // Wrapped lines take the label's width at most, and no more than the widest of them.
            const QSize size = label->wordWrap() ? QSize(wrappedWidth(*label), label->heightForWidth(all.width()))
                                                 : label->sizeHint();
            return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(all.size()), all);
        }
        if (qobject_cast<const QPushButton *>(&w) || qobject_cast<const QToolButton *>(&w)) {
            auto &button = static_cast<const QAbstractButton &>(w);
            const QSize size = captionSize(button.fontMetrics(), button.text()).boundedTo(all.size());
            return QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter, size, all);
        }
        return all;
    }

    // A text that shows lies wholly inside the window: the window's edge cuts what lies beyond.
    void inWindow(const QWidget &w)
    {
        const QWidget *top = w.window();
        if (!w.isVisibleTo(top))
            return;
        QRect shown = w.rect();
        QPoint offset;
        for (const QWidget *p = &w; p && p != top; p = p->parentWidget()) {
            offset += p->pos();
            if (p->parentWidget())
                shown &= p->parentWidget()->rect().translated(-offset);
        }
        const QRect text = textRect(w);
        const QRect inside = text & shown;
        const QString what = QStringLiteral("(its place in the window)");
        check(what, "wide", text.width(), inside.width());
        check(what, "high", text.height(), inside.height());
    }

    void check(const QString &text, const char *across, int needed, int given)
    {
        if (needed > given)
            misfits.push_back({m_window, m_control, text, across, needed, given});
    }

    // Wrapped: all its lines in the label's height. Unwrapped: its widest line in the width,
    // its lines in the height.
    void label(const QLabel &label)
    {
        if (label.text().isEmpty())
            return;
        if (label.wordWrap()) {
            check(label.text(), "high", label.heightForWidth(label.width()), label.height());
        } else {
            const QSize needed = label.sizeHint();
            check(label.text(), "wide", needed.width(), label.width());
            check(label.text(), "high", needed.height(), label.height());
        }
    }

    // The caption inside the room the style draws a button's label in.
    void pushButton(const QPushButton &button)
    {
        if (button.text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QSize needed = captionSize(button.fontMetrics(), button.text());
        check(button.text(), "wide", needed.width(), room.width());
    }

    template <class Button>
    void checkable(const Button &button, QStyle::SubElement contents)
    {
        if (button.text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const QSize needed = captionSize(button.fontMetrics(), button.text());
        check(button.text(), "wide", room.left() + needed.width(), button.width());
    }

    void groupBox(const QGroupBox &group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group.isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        const QSize needed = captionSize(group.fontMetrics(), group.title());
        check(group.title(), "wide", std::max(title.left(), 0) + needed.width(), group.width());
    }

    // Each tab wide enough for its title, and every tab inside the panel.
    void tabBar(const QTabBar &bar, int panelWidth)
    {
        const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const QRect tab = bar.tabRect(i);
            const QSize needed = captionSize(bar.fontMetrics(), bar.tabText(i));
            check(bar.tabText(i), "wide", needed.width() + padding, tab.width());
            check(bar.tabText(i), "wide", bar.mapTo(bar.parentWidget(), tab.topRight()).x() + 1, panelWidth);
        }
    }

    // Each heading inside its column and inside the part of the list that shows.
    void headings(const QTreeView &list)
    {
        const QHeaderView *header = list.header();
        if (!header || header->isHidden())
            return;
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics = header->fontMetrics();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = model->headerData(i, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            const int start = header->sectionViewportPosition(i);
            const int room = std::min(header->sectionSize(i), header->viewport()->width() - start);
            check(text, "wide", 2 * margin + metrics.horizontalAdvance(text), room);
        }
    }

    // The widest row, as the closed pop-up shows it when chosen: whole, or elided to its
    // field, never cut.
    void popup(const QComboBox &popup)
    {
        QStyleOptionComboBox option;
        option.initFrom(&popup);
        option.editable = popup.isEditable();
        option.frame = popup.hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect room = popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
        const QFontMetrics metrics = popup.fontMetrics();
        QString widest;
        int widestWidth = 0;
        for (int i = 0; i < popup.count(); ++i) {
            const int w = metrics.horizontalAdvance(popup.itemText(i));
            if (w > widestWidth) {
                widest = popup.itemText(i);
                widestWidth = w;
            }
        }
        if (widest.isEmpty())
            return;
        const QString shown = platform::shownWhenChosen(popup, widest);
        if (shown != widest && !shown.endsWith(QChar(0x2026)))
            check(widest, "wide (cut, not elided)", widestWidth, room.width());
        else
            check(shown, "wide", metrics.horizontalAdvance(shown), room.width());
    }

    QString m_window;
    QString m_control;
};

} // namespace text_fit

// Every text of the top-level widget that does not show whole, its hidden pages' controls
// included.
inline std::vector<TextMisfit> textMisfits(const QWidget &window)
{
    text_fit::Measure measure(window.windowTitle());
    for (QWidget *w : window.findChildren<QWidget *>())
        measure.control(w);
    return measure.misfits;
}

inline std::vector<TextMisfit> textMisfits(const platform::Window &window)
{
    return textMisfits(*window.contentWidget());
}

// Success when nothing misfits; else one line per misfit.
inline ::testing::AssertionResult allTextsFit(const std::vector<TextMisfit> &misfits)
{
    if (misfits.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << misfits.size() << " texts do not show whole:";
    for (const TextMisfit &m : misfits)
        failure << "\n  " << m;
    return failure;
}
