/*
 * Fits the main window's controls to its size, working from the page panel inwards to the pages.
 */
#include "app/veltorine_form.h"

#include "view/topic_view.h"
#include "view/tree_view.h"

void VeltorineForm::FormResize()
{
    // The page panel and the separator follow the window themselves.
    PageControl.setBounds(0, kControlBarHeight, width() - 2, height() - kControlBarHeight);
    BtnSeparator.setWidth(width());

    // Read after setBounds, so that the pages are laid out to the panel's new size.
    const int pw = PageControl.width();
    const int ph = PageControl.height();
    const int wh = height();

    m_contents->layout(pw, ph, wh);
    m_index->layout(pw, ph, wh);
    m_edit->layout(pw, ph);

    m_general->layout(pw, ph);

    redraw();
}
