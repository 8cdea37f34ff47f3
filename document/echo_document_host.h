#pragma once

#include "document/document_host.h"
#include "foundation/saturating.h"

// The host without a window: it remembers the splitter positions a document sets, so a
// document read and written again keeps them, builds the keyword indexes at every save as
// the viewer does, and shows nothing.
class EchoDocumentHost : public DocumentHost
{
public:
    void SetReadWriteState(HelpDocument &) override {}
    void setIndexButtonVisible(bool visible) override { indexButtonVisible = visible; }
    std::int32_t splitterLeft(Splitter splitter) const override { return splitters[int(splitter)]; }
    void adjustSplitter(Splitter splitter, std::int64_t delta) override
    {
        splitters[int(splitter)] = GeneralLib::SaturatedAdd(splitters[int(splitter)], delta);
    }
    void startPictureLoader(HelpDocument &) override { ++pictureLoaderStarts; }
    void SaveTopic(HelpDocument &) override {}
    void SaveGlobalTopicLinks(HelpDocument &) override {}
    void LoadGlobalTopicLinks(HelpDocument &) override {}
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
