#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// What the document needs of the main window above it: the reader moves splitters and
// starts the picture loader, the writer stores the edited topic and shows a progress
// window while it builds a keyword index. The main window implements it; tools, tests and
// benchmarks use EchoDocumentHost.
class DocumentHost
{
public:
    enum class Splitter { Contents, Index, Edit };

    virtual ~DocumentHost() = default;

    // Reading
    virtual void SetReadWriteState(HelpDocument &doc) = 0;
    virtual void setIndexButtonVisible(bool visible) = 0;
    virtual std::int32_t splitterLeft(Splitter splitter) const = 0;
    // Moves a page's splitter by delta pixels and lays out the page's controls again.
    virtual void adjustSplitter(Splitter splitter, std::int32_t delta) = 0;
    // Decodes the pictures marked for background loading, after the reader has returned.
    virtual void startPictureLoader(HelpDocument &doc) = 0;

    // Writing
    virtual void SaveTopic(HelpDocument &doc) = 0;
    virtual void SaveGlobalTopicLinks(HelpDocument &doc) = 0;
    virtual void LoadGlobalTopicLinks(HelpDocument &doc) = 0;
    // The pre-compiled keyword index text for a platform code (-10 Mac OS X, -12 Windows,
    // -13 Linux), built from the topics shown there.
    virtual QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode) = 0;
    // The progress window of a long computation: shown with its label, updated, closed.
    virtual void progressStart(const QString &label) = 0;
    virtual void progressUpdate(const QString &text) = 0;
    virtual void progressClose() = 0;

    // The main window's geometry, which a new document takes as its window settings.
    virtual std::int32_t windowHeight() const = 0;
    virtual std::int32_t windowWidth() const = 0;
    virtual std::int32_t windowTop() const = 0;
    virtual std::int32_t windowLeft() const = 0;
};

// The host without a window: it remembers the splitter positions a document sets, so a
// document read and written again keeps them, and shows nothing.
class EchoDocumentHost : public DocumentHost
{
public:
    void SetReadWriteState(HelpDocument &) override {}
    void setIndexButtonVisible(bool visible) override { indexButtonVisible = visible; }
    std::int32_t splitterLeft(Splitter splitter) const override { return splitters[int(splitter)]; }
    void adjustSplitter(Splitter splitter, std::int32_t delta) override { splitters[int(splitter)] += delta; }
    void startPictureLoader(HelpDocument &) override { ++pictureLoaderStarts; }
    void SaveTopic(HelpDocument &) override {}
    void SaveGlobalTopicLinks(HelpDocument &) override {}
    void LoadGlobalTopicLinks(HelpDocument &) override {}
    // Without the index builder the index read with the document is written back.
    QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode) override;
    void progressStart(const QString &) override {}
    void progressUpdate(const QString &) override {}
    void progressClose() override {}
    std::int32_t windowHeight() const override { return 500; }
    std::int32_t windowWidth() const override { return 700; }
    std::int32_t windowTop() const override { return 80; }
    std::int32_t windowLeft() const override { return 100; }

    std::int32_t splitters[3] = {200, 200, 200};
    bool indexButtonVisible = true;
    int pictureLoaderStarts = 0;
};
