/*
 * Lends the form's image definition dialog, built on first use and kept for later calls, to
 * defineImage.
 */
#include "app/veltorine_form.h"

#include "images/image_definition.h"
#include "images/image_defn_dlg.h"

ImageDefnDlg &VeltorineForm::imageDefnDlg()
{
    if (!m_imageDefnDlg)
        m_imageDefnDlg = std::make_unique<ImageDefnDlg>(*this);
    return *m_imageDefnDlg;
}

bool VeltorineForm::DoImageDefinition(QString &attributes)
{
    return defineImage(imageDefnDlg(), attributes, m_edit->fDefaultImageProperties);
}
