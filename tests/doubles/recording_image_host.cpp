/*
 * Keeps one library window, made at the first request and made anew once it has been closed.
 */
#include "tests/doubles/recording_image_host.h"

#include "images/image_library_dlg.h"

RecordingImageHost::RecordingImageHost(HelpDocument &doc) : m_doc(doc) {}

// Defined here, where ImageLibraryDlg is a complete type, as the unique_ptr needs to delete it.
RecordingImageHost::~RecordingImageHost() = default;

ImageLibraryDlg &RecordingImageHost::imageLibraryDlg()
{
    if (!m_library || m_library->isClosed())
        m_library = std::make_unique<ImageLibraryDlg>(*this);
    return *m_library;
}
