#pragma once

// A plain main window that opens a document and shows its topics, so the program runs
// until the full main window takes its place. Delete with its file when that happens.

#include "app/application_main_window.h"
#include "document/echo_document_host.h"

#include <memory>

class HelpDocument;
class TTopicView;

namespace platform {
class ScrollBar;
class StaticText;
} // namespace platform

class StandInMainWindow : public ApplicationMainWindow
{
public:
    StandInMainWindow();
    ~StandInMainWindow() override;

    void FormCreate() override;
    void OpenHelpAndOrGotoTopic(const QString &pathAndTopic) override;
    void OpenHelpFile(const QString &fileName, const QString &topicID) override;
    void GotoTopicID(const QString &topicID) override;
    QString DoCommand(const QString &text) override;
    void DoAboutDlg() override;
    QString helpFileName() const override;
    void show() override;
    void close() override;
    platform::Window &window() override { return *m_window; }
    platform::Canvas &firstTopicCanvas() override { return *m_canvas; }

    const HelpDocument &document() const { return *m_doc; }
    // The title of the topic shown.
    QString shownTitle() const;

private:
    struct Host : EchoDocumentHost
    {
        void startPictureLoader(HelpDocument &doc) override;
    };
    void showTopic(std::int32_t i);
    std::int32_t firstTopicWithBody() const;

    Host m_host;
    std::unique_ptr<platform::Window> m_window;
    platform::StaticText *m_title = nullptr;
    platform::Canvas *m_canvas = nullptr;
    platform::ScrollBar *m_scrollBar = nullptr;
    std::unique_ptr<HelpDocument> m_doc;
    std::unique_ptr<TTopicView> m_view;
};
