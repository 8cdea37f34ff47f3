#pragma once

#include "view/view_host.h"

class VeltorineForm;

// The main window as its views see it. A view reaches another document only by a link or
// an action, roads on which a missing document is reported rather than created.
class FormViewHost : public ViewHost
{
public:
    explicit FormViewHost(VeltorineForm &form) : m_form(form) {}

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

private:
    VeltorineForm &m_form;
};
