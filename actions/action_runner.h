#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class ActionHost;
class MovieDlg;
class PopupMessageDlg;

// Runs the actions of the open document: the Mac OS X variant of an action's record, each
// text field with its parameters replaced just before its kind uses it, its windows centred
// on the screen point of the click. It owns the two windows actions open, the note of a
// Message action and the window of a movie, each made on first use and reused.
class ActionRunner
{
public:
    explicit ActionRunner(ActionHost &host);
    ~ActionRunner();
    ActionRunner(const ActionRunner &) = delete;
    ActionRunner &operator=(const ActionRunner &) = delete;

    void DoAction(std::int32_t n, std::int32_t x, std::int32_t y);
    void LaunchCompiledScript(const QString &path);

    PopupMessageDlg &popupMessageDlg();
    MovieDlg &movieDlg();

private:
    // The parts of DoAction. Each takes its own copies of the action's texts and replaces
    // their parameters there: an action may replace the document it came from.
    void showActionMessage(QString message, QString size, std::int32_t x, std::int32_t y);
    void sendActionEvent(QString eventClass, QString eventID, QString creator, QString text);
    void playActionMovie(QString path, std::int32_t x, std::int32_t y);
    void showActionTopic(QString target);
    void openActionAddress(QString address);
    void replaceParameters(QString &text);

    ActionHost &m_host;
    std::unique_ptr<PopupMessageDlg> m_popupMessageDlg;
    std::unique_ptr<MovieDlg> m_movieDlg;
};
