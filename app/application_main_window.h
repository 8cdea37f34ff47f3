#pragma once

#include <QString>

namespace platform {
class Canvas;
class Window;
} // namespace platform

// What the application object and the start-up need of the program's main window, named
// as the main window names its operations.
class ApplicationMainWindow
{
public:
    virtual ~ApplicationMainWindow() = default;

    // The window's open event: its set-up, the first document and its first topic, then the
    // window itself takes the keyboard focus. A document named on the command line (its path
    // text) is that first document; empty: the preferences and the application folder choose it.
    virtual void Event_Open(const QString &namedDocument) = 0;
    // "document/topic", "document" or, with the open document's name, "name/topic".
    virtual void OpenHelpAndOrGotoTopic(const QString &pathAndTopic) = 0;
    // The same request as a link makes it: an existing document opened, nothing created.
    virtual void openHelpAsLink(const QString &pathAndTopic) = 0;
    // Runs one host command; the reply text (empty but for the query commands).
    virtual QString DoCommand(const QString &text) = 0;
    virtual void DoAboutDlg() = 0;
    // The open document's full path text with its extension (fHelpFileName).
    virtual QString helpFileName() const = 0;

    // Shows the window once its set-up is done.
    virtual void showAtStart() = 0;
    // Closes the window as the user would; the program then ends.
    virtual void closeAsUser() = 0;

    virtual platform::Window &window() = 0;
    // The canvas of the topic shown first, whose first paint ends a launch.
    virtual platform::Canvas &firstTopicCanvas() = 0;
    // The title of the topic that canvas shows; empty for none.
    virtual QString firstTopicTitle() const = 0;
};
