// The main window's layout: its controls following its size, its place and size from the
// document's settings, and the splitters of the pages with a list pane.
#include "app/veltorine_form.h"

#include "app/splitter.h"
#include "app/window_placement.h"
#include "document/help_document.h"
#include "platform/screen.h"

#include <functional>

void VeltorineForm::FormResize()
{
    // The page panel and the separator follow the window themselves.
    PageControl.setBounds(0, kControlBarHeight, width() - 2, height() - kControlBarHeight);
    BtnSeparator.setWidth(width());

    const int pw = PageControl.width();
    const int ph = PageControl.height();
    const int wh = height();

    m_contents->layout(pw, ph, wh);
    m_index->layout(pw, ph, wh);
    m_edit->layout(pw, ph);

    m_general->layout(pw, ph);

    redraw();
}

void VeltorineForm::PlaceWindow()
{
    const QRect screen = platform::availableScreenGeometry();
    const QRect place = DocumentWindowPlacement(*m_doc, screen.width(), screen.height());
    setContentBounds(place.left(), place.top(), place.width(), place.height());
    if (m_doc->fOpenNoResize) {
        setGrowBox(false);
        setMinimumSize(width(), height());
        setMaximumSize(width(), height());
    } else {
        setGrowBox(true);
        setMinimumSize(0, 0);
        setMaximumSize(0, 0);
    }
    setCollapseBox(!m_doc->fOpenNoMinimize);
    setZoomBox(!m_doc->fOpenNoMinimize);
}

void VeltorineForm::fitTopicArea(platform::Canvas &canvas, QSize area)
{
    // The canvas follows the window by fixed margins (FormResize).
    setWidth(width() + area.width() - canvas.width());
    if (area.height() > 0)
        setHeight(height() + area.height() - canvas.height());
    FormResize();
}

// One splitter per page with a list pane, in the document's order of splits.
void VeltorineForm::createSplitters()
{
    struct Split
    {
        platform::Canvas &grip;
        platform::Control &pane;
        std::function<void(std::int32_t)> move;
    };
    const Split splits[] = {
        {m_contents->splitterGrip(), m_contents->splitterPane(), [this](std::int32_t d) { m_contents->AdjustContentsSlider(d); }},
        {m_index->splitterGrip(), m_index->splitterPane(), [this](std::int32_t d) { m_index->AdjustIndexSlider(d); }},
        {m_edit->splitterGrip(), m_edit->splitterPane(), [this](std::int32_t d) { m_edit->AdjustTopicSlider(d); }},
    };
    for (std::size_t i = 0; i < std::size(splits); ++i)
        m_splitters[i] = std::make_unique<PaneSplitter>(*this, splits[i].grip, splits[i].pane, SplitterGuide, splits[i].move);
}

bool VeltorineForm::guideLineShown() const { return SplitterGuide.isVisible(); }

std::int32_t VeltorineForm::guideLineX() const { return SplitterGuide.left(); }
