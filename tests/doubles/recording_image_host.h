#pragma once

#include "images/image_host.h"

#include <memory>

class HelpDocument;
class ImageLibraryDlg;

// The image host without a main window: it keeps a library window of its own and the two
// flags.
class RecordingImageHost : public ImageHost
{
public:
    explicit RecordingImageHost(HelpDocument &doc);
    ~RecordingImageHost() override;

    HelpDocument &imageDocument() override { return m_doc; }
    ImageLibraryDlg &imageLibraryDlg() override;
    void setImageLibraryDlgActive(bool active) override { fImageLibraryDlgActive = active; }
    void setImageDefnDlgActive(bool active) override { fImageDefnDlgActive = active; }

    bool fImageLibraryDlgActive = false;
    bool fImageDefnDlgActive = false;

private:
    HelpDocument &m_doc;
    std::unique_ptr<ImageLibraryDlg> m_library;
};
