#pragma once

#include "app/splitter.h"
#include "document/document_host.h"

#include <array>
#include <functional>
#include <memory>

class VeltorineForm;

// The main window as the open document's reader and writer reach it: the reader moves the
// pages' splitters, shows the Index button and starts the picture loader; the writer stores
// the edited topic and the General page's links and shows a progress window; a new document
// takes the window's geometry. The document is read while the window is made, so the host
// reaches the pages through the window once they are there.
class FormDocumentHost : public DocumentHost
{
public:
    using Splitters = std::array<std::unique_ptr<PaneSplitter>, 3>;

    // picturesDecoded: what shows pictures redrawn, once the picture loader is done.
    FormDocumentHost(VeltorineForm &window, const Splitters &splitters, std::function<void()> picturesDecoded);
    FormDocumentHost(const FormDocumentHost &) = delete;
    FormDocumentHost &operator=(const FormDocumentHost &) = delete;

    void SetReadWriteState(HelpDocument &doc) override;
    void setIndexButtonVisible(bool visible) override;
    std::int32_t splitterLeft(Splitter splitter) const override;
    void adjustSplitter(Splitter splitter, std::int64_t delta) override;
    void startPictureLoader(HelpDocument &doc) override;

    void SaveTopic(HelpDocument &doc) override;
    void SaveGlobalTopicLinks(HelpDocument &doc) override;
    void LoadGlobalTopicLinks(HelpDocument &doc) override;
    QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode) override;
    void progressStart(const QString &label) override;
    void progressUpdate(const QString &text) override;
    void progressClose() override;

    std::int32_t windowHeight() const override;
    std::int32_t windowWidth() const override;
    std::int32_t windowTop() const override;
    std::int32_t windowLeft() const override;

private:
    VeltorineForm &m_window;
    const Splitters &m_splitters;
    std::function<void()> m_picturesDecoded;
};
