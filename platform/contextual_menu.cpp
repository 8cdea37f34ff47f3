/*
 * Builds a throwaway QMenu from the rows inside a modal run, then hands the run's answer to
 * onAction after the menu has closed.
 */
#include "platform/contextual_menu.h"

#include "platform/modal.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace platform {

void ContextualMenu::open()
{
    ModalRun run(ModalRun::Kind::Menu, m_name);
    run.setItems(m_rows);
    const bool chosen = runPlatformDialog(run, [this](ModalRun &r) {
        QMenu menu;
        for (int row = 0; row < m_rows.size(); ++row) {
            // A row's "&" is text, not a keyboard mnemonic.
            QAction *action = menu.addAction(QString(m_rows.at(row)).replace(u'&', QStringLiteral("&&")));
            // The index leads back to the original row, as the action's own text has its
            // ampersands doubled.
            action->setData(row);
        }
        // A dismissed menu gives null, and the run gets no answer.
        if (QAction *picked = menu.exec(QCursor::pos()))
            r.answer(m_rows.at(picked->data().toInt()));
    });
    if (chosen && onAction)
        onAction(run.path());
}

} // namespace platform
