#include "app/veltorine_form.h"

#include "app/page_controls.h"
#include "platform/screen.h"
#include "view/topic_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kPaneMin = 100;
constexpr std::int32_t kPaneMax = 300;

} // namespace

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
                               const std::function<void(std::int32_t)> &move)
{
    const std::int32_t right = listPane.left() + listPane.width();
    std::int32_t d = x;
    if (right + d < kPaneMin)
        d = kPaneMin - right;
    if (right + d > kPaneMax)
        d = kPaneMax - right;
    move(d);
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
    splitterDrag(m_contents->splitterPane(), fLastContentsSplitterXPos);
}

void VeltorineForm::ContentsSplitter_MouseUp(std::int32_t x, std::int32_t)
{
    splitterUp(m_contents->splitterPane(), x, [this](std::int32_t d) { m_contents->AdjustContentsSlider(d); });
}

bool VeltorineForm::IndexSplitter_MouseDown(std::int32_t x, std::int32_t)
{
    fLastIndexSplitterXPos = x;
    return true;
}

void VeltorineForm::IndexSplitter_MouseDrag(std::int32_t, std::int32_t)
{
    splitterDrag(m_index->splitterPane(), fLastIndexSplitterXPos);
}

void VeltorineForm::IndexSplitter_MouseUp(std::int32_t x, std::int32_t)
{
    splitterUp(m_index->splitterPane(), x, [this](std::int32_t d) { m_index->AdjustIndexSlider(d); });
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
    splitterUp(m_edit->splitterPane(), x, [this](std::int32_t d) { AdjustTopicSlider(d); });
}

// The document's stored splits, applied by the reader.
std::int32_t VeltorineForm::splitterLeft(Splitter splitter) const
{
    switch (splitter) {
    case Splitter::Contents: return m_contents->splitterGrip().left();
    case Splitter::Index: return m_index->splitterGrip().left();
    case Splitter::Edit: return m_edit->splitterGrip().left();
    }
    return 0;
}

void VeltorineForm::adjustSplitter(Splitter splitter, std::int64_t delta)
{
    // A stored position far outside the window moves the split no further than 32 bits allow.
    const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, -1000000, 1000000));
    switch (splitter) {
    case Splitter::Contents: m_contents->AdjustContentsSlider(d); break;
    case Splitter::Index: m_index->AdjustIndexSlider(d); break;
    case Splitter::Edit: AdjustTopicSlider(d); break;
    }
}
