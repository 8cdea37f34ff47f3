#include "app/veltorine_form.h"

#include "platform/screen.h"
#include "view/topic_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kPaneMin = 100;
constexpr std::int32_t kPaneMax = 300;

void moveBy(platform::Control &c, std::int32_t d) { c.setLeft(c.left() + d); }
void widenBy(platform::Control &c, std::int32_t d) { c.setWidth(c.width() + d); }
// A content-pane control: moves right by d and loses d of its width.
void shiftBy(platform::Control &c, std::int32_t d)
{
    c.setBounds(c.left() + d, c.top(), c.width() - d, c.height());
}

} // namespace

void VeltorineForm::AdjustContentsSlider(std::int32_t d)
{
    moveBy(ContentsSplitter, d);
    widenBy(ContentsTreeView, d);
    moveBy(ContentsTreeScrollBar, d);
    widenBy(ContentsTitleLabel, -d);
    shiftBy(ContentsTopicImage, d);
    shiftBy(ContentsTopicMemo, d);
    shiftBy(ContentsLabelPanel, d);
    moveBy(ContentsTitleLabel, d); // the panel's child goes with it
    if (m_viewsBound)
        fContentsTopicView->AdjustSize();
    redraw();
}

void VeltorineForm::AdjustIndexSlider(std::int32_t d)
{
    moveBy(IndexSplitter, d);
    widenBy(IndexTreeView, d);
    widenBy(IndexSearchEdit, d);
    widenBy(IndexTitleLabel, -d);
    shiftBy(IndexTopicImage, d);
    shiftBy(IndexTopicMemo, d);
    shiftBy(IndexLabelPanel, d);
    moveBy(IndexTitleLabel, d);
    if (m_viewsBound)
        fIndexTopicView->AdjustSize();
    redraw();
}

void VeltorineForm::AdjustTopicSlider(std::int32_t d) { m_edit->AdjustTopicSlider(d); }

void VeltorineForm::splitterDrag(platform::Control &listPane, std::int32_t &rememberedX)
{
    // The guide line follows the pointer across the window, held to the pane limits.
    rememberedX = std::clamp(platform::pointerScreenX() - left(), kPaneMin, kPaneMax);
    SplitterGuide.setBounds(rememberedX, listPane.top(), 1, listPane.height() - 2);
    SplitterGuide.setVisible(true);
    SplitterGuide.raise();
    redraw();
}

void VeltorineForm::splitterUp(platform::Control &listPane, std::int32_t x,
                               void (VeltorineForm::*move)(std::int32_t))
{
    const std::int32_t right = listPane.left() + listPane.width();
    std::int32_t d = x;
    if (right + d < kPaneMin)
        d = kPaneMin - right;
    if (right + d > kPaneMax)
        d = kPaneMax - right;
    (this->*move)(d);
    SplitterGuide.setVisible(false);
    setCursor(Cursor::Arrow);
    redraw();
}

bool VeltorineForm::guideLineShown() const { return SplitterGuide.isVisible(); }

std::int32_t VeltorineForm::guideLineX() const { return SplitterGuide.left(); }

bool VeltorineForm::ContentsSplitter_MouseDown(std::int32_t x, std::int32_t)
{
    fLastContentsSplitterXPos = x;
    return true;
}

void VeltorineForm::ContentsSplitter_MouseDrag(std::int32_t, std::int32_t)
{
    splitterDrag(ContentsTreeView, fLastContentsSplitterXPos);
}

void VeltorineForm::ContentsSplitter_MouseUp(std::int32_t x, std::int32_t)
{
    splitterUp(ContentsTreeView, x, &VeltorineForm::AdjustContentsSlider);
}

bool VeltorineForm::IndexSplitter_MouseDown(std::int32_t x, std::int32_t)
{
    fLastIndexSplitterXPos = x;
    return true;
}

void VeltorineForm::IndexSplitter_MouseDrag(std::int32_t, std::int32_t)
{
    splitterDrag(IndexTreeView, fLastIndexSplitterXPos);
}

void VeltorineForm::IndexSplitter_MouseUp(std::int32_t x, std::int32_t)
{
    splitterUp(IndexTreeView, x, &VeltorineForm::AdjustIndexSlider);
}

bool VeltorineForm::EditSplitter_MouseDown(std::int32_t x, std::int32_t)
{
    fLastEditSplitterXPos = x;
    return true;
}

void VeltorineForm::EditSplitter_MouseDrag(std::int32_t, std::int32_t)
{
    splitterDrag(m_edit->splitterPane(), fLastEditSplitterXPos);
}

void VeltorineForm::EditSplitter_MouseUp(std::int32_t x, std::int32_t)
{
    splitterUp(m_edit->splitterPane(), x, &VeltorineForm::AdjustTopicSlider);
}

// The document's stored splits, applied by the reader.
std::int32_t VeltorineForm::splitterLeft(Splitter splitter) const
{
    switch (splitter) {
    case Splitter::Contents: return ContentsSplitter.left();
    case Splitter::Index: return IndexSplitter.left();
    case Splitter::Edit: return m_edit->splitterGrip().left();
    }
    return 0;
}

void VeltorineForm::adjustSplitter(Splitter splitter, std::int64_t delta)
{
    // A stored position far outside the window moves the split no further than 32 bits allow.
    const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, -1000000, 1000000));
    switch (splitter) {
    case Splitter::Contents: AdjustContentsSlider(d); break;
    case Splitter::Index: AdjustIndexSlider(d); break;
    case Splitter::Edit: AdjustTopicSlider(d); break;
    }
}
