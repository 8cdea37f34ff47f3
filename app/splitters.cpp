#include "app/veltorine_form.h"

#include "app/splitter.h"

#include <algorithm>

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

// The document's stored splits, applied by the reader.
std::int32_t VeltorineForm::splitterLeft(Splitter splitter) const
{
    return m_splitters[static_cast<std::size_t>(splitter)]->left();
}

void VeltorineForm::adjustSplitter(Splitter splitter, std::int64_t delta)
{
    // A stored position far outside the window moves the split no further than 32 bits allow.
    const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, -1000000, 1000000));
    m_splitters[static_cast<std::size_t>(splitter)]->move(d);
}
