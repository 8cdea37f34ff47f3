// The main window as the picture windows see it: the document, the one image library
// window, and the flags that tell the picture loader which picture window is active.
#include "app/veltorine_form.h"

#include "foundation/dialog_hooks.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "view/thumbnail_grid.h"
#include "view/topic_view.h"

ImageLibraryDlg &VeltorineForm::imageLibraryDlg()
{
    if (!m_imageLibraryDlg || m_imageLibraryDlg->isClosed())
        m_imageLibraryDlg = std::make_unique<ImageLibraryDlg>(*this);
    return *m_imageLibraryDlg;
}

// The library keeps what its operations change in the document; nothing is read back.
void VeltorineForm::ImagesBtnClick()
{
    ImageLibraryDlg &library = imageLibraryDlg();
    library.setMenuBarVisible(true);
    library.Init();
    ViewConst::ModalScriptShow(library);
}

void VeltorineForm::refreshDecodedPictures()
{
    if (m_viewsBound) {
        m_contents->fContentsTopicView->AdjustSize();
        m_index->fIndexTopicView->AdjustSize();
    }
    if (fImageLibraryDlgActive && m_imageLibraryDlg && m_imageLibraryDlg->fImageView)
        m_imageLibraryDlg->fImageView->ForceRedraw();
    if (fImageDefnDlgActive && m_imageDefnDlg)
        m_imageDefnDlg->DrawPicture(m_imageDefnDlg->fImageID);
}
