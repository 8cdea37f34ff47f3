#pragma once

#include <QString>

// What a host application keeps to show context help in a separate viewer: where the viewer
// and the help document are, and which topic the next request shows. It starts the viewer
// and sends it topic requests and the quit command over the event channel.
class VeltorineController
{
public:
    void Launch(const QString &path);
    void ShowTopic();
    void Init(const QString &veltorinePath, const QString &helpFilePath, const QString &topicID);
    void SetTopic(const QString &topicID);
    // Shows the current topic while the help key is down.
    void Idle();
    QString GetTopic() const;
    // Shows the topic instead of running a menu command while the help key is down; false
    // when help was shown.
    bool MenuHelp(const QString &topicID);
    bool CheckFile(const QString &path);
    void OpenDocument();
    void ShowHelpFileAndTopic(const QString &helpFilePath, const QString &topicID);
    void VeltorineCommand(QString &command);
    void Quit();

    QString fVeltorinePath;
    QString fHelpFilePath;
    QString fTopicID;
};
