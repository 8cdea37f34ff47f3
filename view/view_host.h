#pragma once

#include <QString>
#include <cstdint>

// What the views need of the main window above them: following a link or running an action
// changes pages, opens documents and shows topics, and the outline stores and loads the topic
// being edited. The main window implements it; tests use RecordingViewHost
// (tests/doubles/), which remembers each request and shows nothing.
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
