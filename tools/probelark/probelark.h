#pragma once

#include "platform/folder_item.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QString>

namespace platform {
class EditField;
class PushButton;
class StaticText;
class TabPanel;
} // namespace platform

// The tester's one window: it plays a host application that drives the viewer through
// every channel the viewer offers (launching it, its events, the control file, the
// clipboard) and shows what the viewer sends back. One tab per channel, and an About tab.
// Closing the window ends the program.
class Probelark : public platform::Window
{
public:
    Probelark();
    ~Probelark() override;

    void open();

    // Handlers (probelark.cpp)
    void TabPanel1_Change();
    void LaunchBtn_Action();
    void OpenBtn_Action();
    void LaunchOpenBtn_Action();
    void SendBtn_Action();
    void SendCommandBtn_Action();
    void PickAppBtn_Action();
    void PickHelpBtn_Action();
    void PickAppBtn1_Action();
    void LaunchBtn1_Action();
    void WriteBtn_Action();
    void DeleteBtn_Action();
    void Timer1_Action();
    void Event_Close();

    // The viewer channels (probelark_channels.cpp, probelark_control_file.cpp)
    void Launch(const QString &path);
    void OpenDocument(const QString &applicationPath, const QString &helpPath);
    void ShowTopic();
    void SendCommandBtnClick();
    // The event's class, id and direct object, as the last event that reached the tester.
    void ShowAppleEvent(const QString &eventClass, const QString &eventID, const QString &directObject);

    // Path helpers (probelark_paths.cpp)
    static QString GetPathSeparator();
    static QString ExtractFilePath(const QString &path);
    static QString ExtractFileName(const QString &path);
    static platform::FolderItem MyGetFolderItem(const QString &path);
    static bool FileExists(const QString &path);
    static void DeleteFile(const QString &path);
    static QString SelectAppOrFile(bool pickApplication);
    // The path text of a path field, which holds the path as the user writes it.
    static QString fieldPath(const platform::EditField &field);

    // How long a command request waits for the viewer's answer; tests shorten it.
    void setCommandTimeout(int milliseconds) { m_commandTimeoutMs = milliseconds; }

    platform::TabPanel &TabPanel1;
    platform::StaticText &StaticText14;
    platform::StaticText &StaticText15;
    platform::EditField &AppPathEdit;
    platform::PushButton &LaunchBtn;
    platform::PushButton &OpenBtn;
    platform::EditField &HelpFileEdit;
    platform::StaticText &StaticText2;
    platform::StaticText &StaticText3;
    platform::PushButton &LaunchOpenBtn;
    platform::StaticText &StaticText18;
    platform::StaticText &StaticText19;
    platform::EditField &TopicIDEdit;
    platform::PushButton &SendBtn;
    platform::StaticText &StaticText4;
    platform::EditField &Memo;
    platform::StaticText &StaticText20;
    platform::StaticText &StaticText21;
    platform::EditField &ClipboardEdit;
    platform::Timer Timer1;
    platform::StaticText &StaticText22;
    platform::EditField &ResponseEdit;
    platform::StaticText &StaticText1;
    platform::EditField &RequestEdit;
    platform::PushButton &SendCommandBtn;
    platform::StaticText &StaticText23;
    platform::PushButton &PickAppBtn;
    platform::PushButton &PickHelpBtn;
    platform::StaticText &StaticText16;
    platform::PushButton &PickAppBtn1;
    platform::EditField &CFAppPathEdit;
    platform::PushButton &LaunchBtn1;
    platform::StaticText &StaticText17;
    platform::EditField &ControlFileDataEdit;
    platform::PushButton &WriteBtn;
    platform::PushButton &DeleteBtn;
    platform::EditField &CFClipboardEdit;
    platform::StaticText &StaticText24;

private:
    // The control file beside the application named in the Control File tab.
    QString controlFilePath() const;
    // Puts a picked application's path into the field, without one trailing separator.
    static void takeApplicationPath(platform::EditField &field);

    int m_commandTimeoutMs;
};
