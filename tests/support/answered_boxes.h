#pragma once

#include "platform/modal.h"

#include <QString>
#include <QStringList>

// While it lives, every modal run is answered by pressing `caption`; each run's title and text
// are kept in order.
struct AnsweredBoxes
{
    explicit AnsweredBoxes(const QString &caption = QStringLiteral("OK")) : caption(caption) {}

    QString caption;
    QStringList titles;
    QStringList texts;
    platform::ResponderScope scope{[this](platform::ModalRun &run) {
        titles << run.title();
        texts << run.text();
        run.press(caption);
    }};
};
