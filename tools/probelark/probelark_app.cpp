#include "tools/probelark/probelark_app.h"

#include "platform/app_exit.h"
#include "tools/probelark/probelark.h"
#include "tools/tool_menu/tool_menu_bar.h"

ProbelarkApp::ProbelarkApp()
{
    setMenuBar(TesterMenuBar());
    onQuit = [] { platform::endProgram(0); };
    onAppEvent = [this](platform::AppEvent &event, const QString &eventClass, const QString &eventID) {
        return Event_HandleAppleEvent(event, eventClass, eventID);
    };
}

QString ProbelarkApp::TesterSignature() { return QStringLiteral("abcd"); }

bool ProbelarkApp::Event_HandleAppleEvent(platform::AppEvent &event, const QString &eventClass,
                                          const QString &eventID)
{
    if (m_window)
        m_window->ShowAppleEvent(eventClass, eventID, event.parameter(platform::kDirectObject));
    return false;
}
