#pragma once

#include "platform/application.h"

#include <QString>

class ApplicationMainWindow;

// Makes the program the frontmost process, all its windows with it.
void MyProcessToTop();

// Whether a host's event only reads the document (the file and topic queries) or shows, hides,
// moves or sizes the window: those are served even inside a running operation or a box;
// every other request waits for its turn. The window's commands wait too while a print has
// borrowed the window's size (platform::windowOnLoan).
bool IsServedAnytime(const platform::AppEvent &event);

// The program's application object: the open-document event, the "Help" events of host
// applications, the menu enabling and the About item. It keeps no state the program uses.
class App : public platform::Application
{
public:
    App();

    // The main window the handlers act on; none until start-up has made it.
    void setMainWindow(ApplicationMainWindow *window) { m_mainWindow = window; }
    ApplicationMainWindow *mainWindow() const { return m_mainWindow; }

    // A request the program sent itself (a document's own Event action) is served as a link
    // is: an existing document opened, a topic shown, nothing created.
    virtual void Event_OpenDocument(const platform::FolderItem *item, bool fromOwnProcess = false);
    // Always false, also after serving an event.
    virtual bool Event_HandleAppleEvent(platform::AppEvent &event, const QString &eventClass, const QString &eventID);
    virtual void Event_EnableMenuItems();
    virtual bool _FileAbout_Action();

private:
    ApplicationMainWindow *m_mainWindow = nullptr;
};
