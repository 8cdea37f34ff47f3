#pragma once

#include "images/image_host.h"

#include <QString>
#include <memory>

class ImageDefnDlg;

// The main window's picture windows: the image library and the image tag dialog, each made
// on first use and kept, and which of them is active (the picture loader refreshes only those).
class FormImageHost : public ImageHost
{
public:
    // lastProperties: the properties of the last image tag confirmed, which a new tag starts from.
    FormImageHost(HelpDocument &doc, QString &lastProperties);
    ~FormImageHost() override;
    FormImageHost(const FormImageHost &) = delete;
    FormImageHost &operator=(const FormImageHost &) = delete;

    HelpDocument &imageDocument() override { return m_doc; }
    ImageLibraryDlg &imageLibraryDlg() override;
    void setImageLibraryDlgActive(bool active) override { fImageLibraryDlgActive = active; }
    void setImageDefnDlgActive(bool active) override { fImageDefnDlgActive = active; }

    void ImagesBtnClick();
    // The image dialog on an image tag's attributes. False, the text unchanged, when cancelled.
    bool DoImageDefinition(QString &attributes);
    // The active picture windows redrawn once the picture loader is done.
    void refreshDecodedPictures();

    bool fImageLibraryDlgActive = false;
    bool fImageDefnDlgActive = false;

private:
    HelpDocument &m_doc;
    QString &m_lastProperties;
    std::unique_ptr<ImageDefnDlg> m_imageDefnDlg;
    std::unique_ptr<ImageLibraryDlg> m_imageLibraryDlg;
};
