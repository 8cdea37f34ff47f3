#include "app/veltorine_form.h"

#include "app/splitter.h"
#include "view/topic_view.h"

#include <algorithm>

namespace {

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

void VeltorineForm::AdjustTopicSlider(std::int32_t d)
{
    moveBy(EditSplitter, d);
    widenBy(TopicView, d);
    moveBy(TopicScrollBar, d);
    moveBy(NameLabel, d);
    shiftBy(NameEdit, d);
    moveBy(ConditionLabel, d);
    shiftBy(ConditionEdit, d);
    moveBy(BodyLabelCheckBox, d);
    shiftBy(BodyMemo, d);
    moveBy(LinksLabel, d);
    shiftBy(StringGrid, d);
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &KeywordsLabel, &KeywordMemo, &EditPalette, &IDLabel, &IDEdit, &NewBtn, &DeleteBtn, &MoveBtn, &GroupBtn})
        moveBy(*c, d);
    redraw();
}

namespace {

// The grip and list pane of each split, by the document's order of splits.
struct SplitRow
{
    const char *grip;
    const char *pane;
    void (VeltorineForm::*move)(std::int32_t);
};

constexpr SplitRow kSplits[] = {
    {"ContentsSplitter", "ContentsTreeView", &VeltorineForm::AdjustContentsSlider},
    {"IndexSplitter", "IndexTreeView", &VeltorineForm::AdjustIndexSlider},
    {"EditSplitter", "TopicView", &VeltorineForm::AdjustTopicSlider},
};

} // namespace

void VeltorineForm::createSplitters()
{
    auto &guide = *find<platform::Canvas>(QStringLiteral("SplitterGuide"));
    for (std::size_t i = 0; i < std::size(kSplits); ++i) {
        const SplitRow &row = kSplits[i];
        auto *grip = find<platform::Canvas>(QString::fromLatin1(row.grip));
        auto *pane = control(QString::fromLatin1(row.pane));
        if (!grip || !pane)
            continue;
        const auto move = row.move;
        m_splitters[i] = std::make_unique<PaneSplitter>(*this, *grip, *pane, guide,
                                                        [this, move](std::int32_t d) { (this->*move)(d); });
    }
}

bool VeltorineForm::guideLineShown() const { return SplitterGuide.isVisible(); }

std::int32_t VeltorineForm::guideLineX() const { return SplitterGuide.left(); }

// The document's stored splits, applied by the reader.
std::int32_t VeltorineForm::splitterLeft(Splitter splitter) const
{
    const auto &split = m_splitters[static_cast<std::size_t>(splitter)];
    return split ? split->left() : 0;
}

void VeltorineForm::adjustSplitter(Splitter splitter, std::int64_t delta)
{
    // A stored position far outside the window moves the split no further than 32 bits allow.
    const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, -1000000, 1000000));
    if (const auto &split = m_splitters[static_cast<std::size_t>(splitter)])
        split->move(d);
}
