#include "platform/popup_menu.h"

#include "platform/text_start.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace platform {

namespace {

// A row of hundreds of megabytes laid out for drawing exhausts memory, and nobody reads past
// its first lines: a row shows its start and keeps its whole text beside it.
constexpr qsizetype kLongestShownRow = 1000;
constexpr int kWholeTextRole = Qt::UserRole + 1;

QString shownRow(const QString &text) { return textStart(text, kLongestShownRow); }

// The style keeps a pixel clear at either end of the field, and an icon beside it.
QString elidedChoice(const QComboBox &combo, const QStyleOptionComboBox &option)
{
    const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    int width = room.width() - 2;
    if (!option.currentIcon.isNull())
        width -= option.iconSize.width() + 4;
    return combo.fontMetrics().elidedText(option.currentText, Qt::ElideRight, std::max(0, width));
}

// Closed, it shows a chosen row too wide for it elided ("Light Pur…"), as desktop pop-ups
// do, not cut. Open, the style already makes its list as wide as its widest row.
class ElidingComboBox : public QComboBox
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = elidedChoice(*this, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

PopupMenu::PopupMenu(Window &window, const QString &name) : Control(window, name, new ElidingComboBox)
{
    combo()->setEditable(false);
    // Opening it leaves the focus in the field that has it, as a push button does.
    combo()->setFocusPolicy(Qt::TabFocus);
    combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(combo(), &QComboBox::currentIndexChanged, [this] {
        if (onChange)
            onChange();
    });
}

QComboBox *PopupMenu::combo() const { return static_cast<QComboBox *>(widget()); }

int PopupMenu::listCount() const { return widget() ? combo()->count() : 0; }

QString PopupMenu::list(int row) const
{
    if (!widget() || row < 0 || row >= combo()->count())
        return QString();
    const QVariant whole = combo()->itemData(row, kWholeTextRole);
    return whole.isValid() ? whole.toString() : combo()->itemText(row);
}

void PopupMenu::keepSelection(int row)
{
    if (combo()->currentIndex() != row) {
        const QSignalBlocker quiet(combo());
        combo()->setCurrentIndex(row);
    }
}

void PopupMenu::addRow(const QString &text) { insertRow(listCount(), text); }

void PopupMenu::insertRow(int row, const QString &text)
{
    if (!widget())
        return;
    row = std::clamp(row, 0, listCount());
    const int selected = listIndex();
    {
        const QSignalBlocker quiet(combo());
        const QString shown = shownRow(text);
        combo()->insertItem(row, shown);
        if (shown.size() != text.size())
            combo()->setItemData(row, text, kWholeTextRole);
    }
    keepSelection(selected >= row ? selected + 1 : selected);
}

void PopupMenu::removeRow(int row)
{
    if (!widget() || row < 0 || row >= listCount())
        return;
    const int selected = listIndex();
    if (selected == row) {
        {
            const QSignalBlocker quiet(combo());
            combo()->removeItem(row);
            combo()->setCurrentIndex(-1);
        }
        if (onChange)
            onChange();
        return;
    }
    {
        const QSignalBlocker quiet(combo());
        combo()->removeItem(row);
    }
    keepSelection(selected > row ? selected - 1 : selected);
}

void PopupMenu::deleteAllRows()
{
    if (!widget())
        return;
    const bool hadSelection = listIndex() >= 0;
    {
        const QSignalBlocker quiet(combo());
        combo()->clear();
    }
    if (hadSelection && onChange)
        onChange();
}

QVariant PopupMenu::rowTag(int row) const
{
    return widget() && row >= 0 && row < listCount() ? combo()->itemData(row) : QVariant();
}

void PopupMenu::setRowTag(int row, const QVariant &tag)
{
    if (widget() && row >= 0 && row < listCount())
        combo()->setItemData(row, tag);
}

int PopupMenu::listIndex() const { return widget() ? combo()->currentIndex() : -1; }

void PopupMenu::setListIndex(int row)
{
    if (!widget())
        return;
    const QSignalBlocker quiet(combo());
    const int target = row >= 0 && row < listCount() ? row : -1;
    if (combo()->currentIndex() == target)
        return;
    combo()->setCurrentIndex(target);
    if (onChange)
        onChange();
}

QString PopupMenu::text() const { return list(listIndex()); }

QString shownWhenChosen(const QComboBox &combo, const QString &row)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = row;
    return elidedChoice(combo, option);
}

} // namespace platform
