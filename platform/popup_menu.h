#pragma once

#include "platform/control.h"

#include <QVariant>
#include <functional>

class QComboBox;

namespace platform {

// A pop-up menu of text rows, counted from 0. Filling it selects nothing; listIndex() is
// -1 until a row is chosen, and choosing a row by code fires onChange as a click does. A row
// shows the first 1,000 characters of its text; list() and text() give the whole.
class PopupMenu : public Control
{
public:
    PopupMenu(Window &window, const QString &name);

    int listCount() const;
    QString list(int row) const;
    void addRow(const QString &text);
    void insertRow(int row, const QString &text);
    void removeRow(int row);
    void deleteAllRows();

    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant &tag);

    int listIndex() const;
    void setListIndex(int row); // -1 selects nothing
    QString text() const;       // the selected row's text, or ""

    std::function<void()> onChange;

private:
    QComboBox *combo() const;
    // Qt selects row 0 when a row goes into an empty box; the framework does not.
    void keepSelection(int row);
};

// What a closed pop-up shows when `row` is chosen: the row whole, or elided where it is too
// wide for the pop-up.
QString shownWhenChosen(const QComboBox &combo, const QString &row);

} // namespace platform
