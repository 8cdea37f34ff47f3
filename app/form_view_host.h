#pragma once

#include "app/index_page.h"
#include "view/view_host.h"

class VeltorineForm;

// The main window as its pages' topic views and the Index page reach it: following a link or
// running an action opens documents, turns pages and shows topics. The pages are made with
// this host, so it reaches them through the window once they are there.
class FormViewHost : public ViewHost, public IndexPageHost
{
public:
    explicit FormViewHost(VeltorineForm &window) : m_window(window) {}
    FormViewHost(const FormViewHost &) = delete;
    FormViewHost &operator=(const FormViewHost &) = delete;

    // A view reaches another document only by a link or an action, roads on which a missing
    // document is reported rather than created.
    bool OpenHelpFile(const QString &fileName, const QString &topicID) override;
    bool WriteHelpFile() override;

    void SetPageControl(std::int32_t page) override;
    std::int32_t currentPage() const override;
    void ShowContentsTopic(const QString &title, bool forContents) override;
    void ShowContentsSlot(std::int32_t slot) override;
    void GotoTopicID(const QString &topicID) override;
    void SelectContentsByTitle(const QString &title) override;
    void DoAction(std::int32_t actionID, std::int32_t x, std::int32_t y) override;
    void SaveTopic() override;
    void LoadTopic() override;
    void EmptyTopicEditor() override;
    void EmptyContentsTopic() override;

    void setChangeTopicEnabled(bool enabled) override;

private:
    VeltorineForm &m_window;
};
