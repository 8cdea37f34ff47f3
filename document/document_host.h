#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// What the document needs of the main window above it: the reader moves splitters and
// starts the picture loader, the writer stores the edited topic and shows a progress
// window while it builds a keyword index. The main window implements it; tools, tests and
// benchmarks use EchoDocumentHost (echo_document_host.h).
class DocumentHost
{
public:
    enum class Splitter { Contents, Index, Edit };

    virtual ~DocumentHost() = default;

    // Reading
    virtual void SetReadWriteState(HelpDocument &doc) = 0;
    virtual void setIndexButtonVisible(bool visible) = 0;
    virtual std::int32_t splitterLeft(Splitter splitter) const = 0;
    // Moves a page's splitter by delta pixels and lays out the page's controls again. The
    // delta is the difference of two 32-bit positions, so it may need more than 32 bits;
    // the position it gives saturates at the 32-bit limits.
    virtual void adjustSplitter(Splitter splitter, std::int64_t delta) = 0;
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
