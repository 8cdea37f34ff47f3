#pragma once

#include "app/application_main_window.h"
#include "app/document_fonts.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"

// The main window as the application object sees it. The window's own operations keep the
// names they have on VeltorineForm; the application's view of it is this small adapter, so
// the form's show and close stay the window's.
class FormMainWindow : public ApplicationMainWindow
{
public:
    FormMainWindow() = default;

    void FormCreate(const QString &namedDocument) override { m_form.FormCreate(namedDocument); }
    void OpenHelpAndOrGotoTopic(const QString &pathAndTopic) override { m_form.OpenHelpAndOrGotoTopic(pathAndTopic); }
    void openHelpAsLink(const QString &pathAndTopic) override { m_form.openHelpAsLink(pathAndTopic); }
    void OpenHelpFile(const QString &fileName, const QString &topicID) override
    {
        m_form.OpenHelpFile(fileName, topicID);
    }
    void GotoTopicID(const QString &topicID) override { m_form.GotoTopicID(topicID); }
    QString DoCommand(const QString &text) override { return m_form.DoCommand(text); }
    void DoAboutDlg() override { m_form.DoAboutDlg(); }
    QString helpFileName() const override { return m_form.doc().fHelpFileName; }
    void show() override { m_form.show(); }
    // As the user closes it: the edited topic and the document stored, the preferences written,
    // the program ended.
    void close() override { m_form.FormClose(); }
    platform::Window &window() override { return m_form; }
    platform::Canvas &firstTopicCanvas() override { return m_form.contents().topicCanvas(); }
    QString firstTopicTitle() const override { return m_form.contents().shownTitle(); }

    VeltorineForm &form() { return m_form; }

private:
    VeltorineForm m_form;
};
