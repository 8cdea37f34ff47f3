#pragma once

// The program started in this test's process with its real main window, and notes taken
// around what serves its requests.
#include "app/application.h"
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "platform/folder_item.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Starts the program as its command line would with `arguments`; `window` is its main window.
inline StartedVeltorine startInProcess(const QStringList &arguments, VeltorineForm *&window)
{
    return StartVeltorine(arguments, [&window] {
        auto made = std::make_unique<VeltorineForm>();
        window = made.get();
        return made;
    });
}

// Before each open-document request and each host event is served, `note` hears of it:
// "open " and the document's file name, or the event's id.
inline void noteRequests(App &app, const std::function<void(const QString &)> &note)
{
    const auto openDocument = app.onOpenDocument;
    app.onOpenDocument = [note, openDocument](const platform::FolderItem *item, bool ownProcess) {
        note(QStringLiteral("open ") + (item ? item->name() : QString()));
        openDocument(item, ownProcess);
    };
    const auto appEvent = app.onAppEvent;
    app.onAppEvent = [note, appEvent](platform::AppEvent &event, const QString &eventClass, const QString &eventID) {
        note(eventID);
        return appEvent(event, eventClass, eventID);
    };
}
