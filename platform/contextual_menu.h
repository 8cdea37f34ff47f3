#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// A menu of text rows without a place of its own: it opens at the pointer and hands the
// chosen row's text to onAction. Opening is a modal run of kind Menu, so the responder can
// choose a row or cancel.
class ContextualMenu
{
public:
    explicit ContextualMenu(const QString &name) : m_name(name) {}

    const QString &name() const { return m_name; }
    int listCount() const { return int(m_rows.size()); }
    QString list(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QString(); }
    void addRow(const QString &text) { m_rows.append(text); }
    void deleteAllRows() { m_rows.clear(); }

    // Shows the rows and returns when the user chose one or dismissed the menu; a choice
    // runs onAction first.
    void open();

    std::function<void(const QString &item)> onAction;

private:
    QString m_name;
    QStringList m_rows;
};

} // namespace platform
