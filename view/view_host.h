#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// What the views need of the main window above them: following a link or running an action
// changes pages, opens documents and shows topics, and the outline stores and loads the topic
// being edited. The main window implements it; tests and tools use RecordingViewHost, which
// remembers each request and shows nothing.
class ViewHost
{
public:
    // The two topic views of the main window; the view a click came from decides the title
    // label, the page and how a target is shown.
    enum class Page : std::int32_t { Contents = 0, Index = 1, Edit = 2, General = 3 };

    virtual ~ViewHost() = default;

    // Documents. False when the document was not opened (a stop box said why): whatever was
    // to follow the opening must not.
    virtual bool OpenHelpFile(const QString &fileName, const QString &topicID) = 0;
    // False when the document could not be written (the writer has said so): whatever was to
    // replace it must not, or the changes not written would be lost.
    virtual bool WriteHelpFile() = 0;

    // Pages and topics
    virtual void SetPageControl(std::int32_t page) = 0;
    virtual std::int32_t currentPage() const = 0;
    virtual void ShowContentsTopic(const QString &title, bool forContents) = 0;
    // The topic in that slot of the document on the Contents page (the row chosen in the
    // contents tree); 0 for none.
    virtual void ShowContentsSlot(std::int32_t slot) = 0;
    virtual void GotoTopicID(const QString &topicID) = 0;
    // The contents tree's selection by title (the Contents page's way of showing a topic).
    virtual void SelectContentsByTitle(const QString &title) = 0;

    // Actions: x and y are a point on the screen that the action's windows are centred on.
    virtual void DoAction(std::int32_t actionID, std::int32_t x, std::int32_t y) = 0;

    // The topic being edited on the Edit page.
    virtual void SaveTopic() = 0;
    virtual void LoadTopic() = 0;

    // A tree's selection by title that finds no row leaves its page showing no topic: the
    // Edit page's fields and link list emptied, or the Contents page's title label emptied
    // and its topic view showing an empty topic.
    virtual void EmptyTopicEditor() = 0;
    virtual void EmptyContentsTopic() = 0;
};

// The host without a window: every request is remembered as a line ("GotoTopicID Intro"),
// in order, and nothing else happens, so tests can check what a click or a key asked for.
class RecordingViewHost : public ViewHost
{
public:
    bool OpenHelpFile(const QString &fileName, const QString &topicID) override
    {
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
