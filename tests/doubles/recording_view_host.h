/*
 * Stands in for the view host in tests by turning requests into text. An override that asks for
 * something builds one line from its arguments and passes it to record(), which appends it to
 * `requests` for the test to compare. Answers come from fields: the test sets `openSucceeds` and
 * `writeSucceeds`, while the page is whatever SetPageControl stored last.
 */
#pragma once

#include "view/view_host.h"

#include <QString>
#include <cstdint>
#include <vector>

// The view host without a window: every request is remembered as a line ("GotoTopicID Intro"),
// in order, and nothing else happens, so tests can check what a click or a key asked for.
class RecordingViewHost : public ViewHost
{
public:
    bool OpenHelpFile(const QString &fileName, const QString &topicID) override
    {
        // The space before the topic is added even when topicID is empty, so such a line ends in a
        // blank.
        record(QStringLiteral("OpenHelpFile ") + fileName + QLatin1Char(' ') + topicID);
        return openSucceeds;
    }
    bool WriteHelpFile() override
    {
        record(QStringLiteral("WriteHelpFile"));
        return writeSucceeds;
    }
    void SetPageControl(std::int32_t page) override
    {
        // Kept as given, with no range check: after SetPageControl(3) currentPage() answers 3, and
        // before the first call 0.
        page_ = page;
        record(QStringLiteral("SetPageControl ") + QString::number(page));
    }
    std::int32_t currentPage() const override { return page_; }
    void ShowContentsTopic(const QString &title, bool forContents) override
    {
        record(QStringLiteral("ShowContentsTopic ") + title + (forContents ? QStringLiteral(" true") : QStringLiteral(" false")));
    }
    void ShowContentsSlot(std::int32_t slot) override { record(QStringLiteral("ShowContentsSlot ") + QString::number(slot)); }
    void GotoTopicID(const QString &topicID) override { record(QStringLiteral("GotoTopicID ") + topicID); }
    // The recorded word is "SelectByTitle", shorter than the method's name, so expected lines must
    // use that form.
    void SelectContentsByTitle(const QString &title) override { record(QStringLiteral("SelectByTitle ") + title); }
    void DoAction(std::int32_t actionID, std::int32_t x, std::int32_t y) override
    {
        record(QStringLiteral("DoAction %1 %2 %3").arg(actionID).arg(x).arg(y));
    }
    void SaveTopic() override { record(QStringLiteral("SaveTopic")); }
    void LoadTopic() override { record(QStringLiteral("LoadTopic")); }
    void EmptyTopicEditor() override { record(QStringLiteral("EmptyTopicEditor")); }
    void EmptyContentsTopic() override { record(QStringLiteral("EmptyContentsTopic")); }

    std::vector<QString> requests;
    bool writeSucceeds = true;
    bool openSucceeds = true;

private:
    void record(const QString &line) { requests.push_back(line); }
    std::int32_t page_ = 0;
};
