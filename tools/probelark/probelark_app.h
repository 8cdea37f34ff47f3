#pragma once

#include "platform/application.h"

#include <QString>

class Probelark;

// The tester's application object: the menu bar, quitting, and the events that reach the
// tester under its own signature, which it shows in its window.
class ProbelarkApp : public platform::Application
{
public:
    ProbelarkApp();

    // The window that shows the events; none: they are let go.
    void setWindow(Probelark *window) { m_window = window; }

    // The signature that reaches the tester: the one its Apple-event tab tells the user to
    // give an action, "abcd".
    static QString TesterSignature();

    // Every event is shown, whatever its class and id; none is answered.
    bool Event_HandleAppleEvent(platform::AppEvent &event, const QString &eventClass, const QString &eventID);

private:
    Probelark *m_window = nullptr;
};
