#pragma once

#include <memory>
#include <vector>

class HelpDocument;
class ImageLibraryDlg;

// What the picture windows need of the main window: the open document, the one image
// library window, and where to record which picture window is the active one (the picture
// loader refreshes only those). The main window implements it; tests use RecordingImageHost.
class ImageHost
{
public:
    virtual ~ImageHost() = default;

    virtual HelpDocument &imageDocument() = 0;
    // The image library window, made on first use and kept.
    virtual ImageLibraryDlg &imageLibraryDlg() = 0;
    virtual void setImageLibraryDlgActive(bool active) = 0;
    virtual void setImageDefnDlgActive(bool active) = 0;
};

// The host without a main window: it keeps a library window of its own and the two flags.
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
