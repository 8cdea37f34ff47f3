/*
 * Opens the image library and the image tag dialog, and redraws them once pictures are decoded.
 * Both windows are owned here, but the library is replaced after it has been closed, while the tag
 * dialog stays the same object. The two active flags, set through the host interface, decide which
 * window a redraw reaches.
 */
#include "app/form_image_host.h"

#include "foundation/dialog_hooks.h"
#include "images/image_definition.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "view/thumbnail_grid.h"

FormImageHost::FormImageHost(HelpDocument &doc, QString &lastProperties) : m_doc(doc), m_lastProperties(lastProperties) {}

FormImageHost::~FormImageHost() = default;

ImageLibraryDlg &FormImageHost::imageLibraryDlg()
{
    // Replacing a closed library destroys the old object, so a reference from an earlier call must
    // not be kept.
    if (!m_imageLibraryDlg || m_imageLibraryDlg->isClosed())
        m_imageLibraryDlg = std::make_unique<ImageLibraryDlg>(*this);
    return *m_imageLibraryDlg;
}

// The library keeps what its operations change in the document; nothing is read back.
void FormImageHost::ImagesBtnClick()
{
    ImageLibraryDlg &library = imageLibraryDlg();
    library.setMenuBarVisible(true);
    library.Init();
    ViewConst::ModalScriptShow(library);
}

// The dialog is kept for the window's life.
bool FormImageHost::DoImageDefinition(QString &attributes)
{
    if (!m_imageDefnDlg)
        m_imageDefnDlg = std::make_unique<ImageDefnDlg>(*this);
    return defineImage(*m_imageDefnDlg, attributes, m_lastProperties);
}

void FormImageHost::refreshDecodedPictures()
{
    // The flag alone is not enough: the library and its image view must both exist before the
    // redraw.
    if (fImageLibraryDlgActive && m_imageLibraryDlg && m_imageLibraryDlg->fImageView)
        m_imageLibraryDlg->fImageView->ForceRedraw();
    if (fImageDefnDlgActive && m_imageDefnDlg)
        m_imageDefnDlg->DrawPicture(m_imageDefnDlg->fImageID);
}
