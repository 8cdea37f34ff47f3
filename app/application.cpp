#include "app/application.h"

#include "app/application_main_window.h"
#include "foundation/path_helpers.h"
#include "platform/beep.h"

void MyProcessToTop() { platform::bringProgramToFront(); }

App::App()
{
    onOpenDocument = [this](const platform::FolderItem *item) { Event_OpenDocument(item); };
    onAppEvent = [this](platform::AppEvent &event, const QString &eventClass, const QString &eventID) {
        return Event_HandleAppleEvent(event, eventClass, eventID);
    };
    onEnableMenuItems = [this] { Event_EnableMenuItems(); };
    onQuit = [this] {
        if (m_mainWindow)
            m_mainWindow->close();
    };
}

void App::Event_OpenDocument(const platform::FolderItem *item)
{
    if (!item) {
        platform::beep();
        return;
    }
    if (m_mainWindow)
        m_mainWindow->OpenHelpAndOrGotoTopic(ViewConst::MyAbsolutePath(*item));
}

bool App::Event_HandleAppleEvent(platform::AppEvent &event, const QString &eventClass, const QString &eventID)
{
    const auto same = [](const QString &a, const char *b) {
        return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    if (!same(eventClass, "Help") || !m_mainWindow)
        return false;
    if (same(eventID, "TPID")) {
        MyProcessToTop();
        QString text = event.parameter(platform::kDirectObject);
        if (!text.contains(QLatin1Char('/')))
            text = m_mainWindow->helpFileName() + QLatin1Char('/') + text;
        m_mainWindow->OpenHelpAndOrGotoTopic(text);
    } else if (same(eventID, "CMDS")) {
        MyProcessToTop();
        event.replyString = m_mainWindow->DoCommand(event.parameter(platform::kDirectObject));
    }
    return false;
}

void App::Event_EnableMenuItems()
{
    if (platform::MenuItem *about = menuBar() ? menuBar()->item(QStringLiteral("FileAbout")) : nullptr)
        about->enabled = true;
}

bool App::_FileAbout_Action()
{
    if (m_mainWindow)
        m_mainWindow->DoAboutDlg();
    return false;
}
