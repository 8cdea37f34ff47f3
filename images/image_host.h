#pragma once

class HelpDocument;
class ImageLibraryDlg;

// What the picture windows need of the main window: the open document, the one image
// library window, and where to record which picture window is the active one (the picture
// loader refreshes only those). The main window implements it; tests use RecordingImageHost
// (tests/doubles/).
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
