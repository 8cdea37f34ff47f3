/*
 * Hands topic showing and history steps on to m_navigation, and gives the form's side of page
 * turning, of the Back and Forward tools and of rebuilding a tree.
 */
#include "app/veltorine_form.h"

#include "view/tree_view.h"

namespace {

constexpr std::int32_t kBackTool = 1;
constexpr std::int32_t kForwardTool = 2;

} // namespace

void VeltorineForm::ShowContentsTopic(const QString &title, bool forContents)
{
    m_navigation->ShowContentsTopic(title, forContents);
}

void VeltorineForm::ShowContentsSlot(std::int32_t slot) { m_navigation->ShowContentsSlot(slot); }

void VeltorineForm::GotoTopicID(const QString &topicID) { m_navigation->GotoTopicID(topicID); }

void VeltorineForm::EmptyContentsTopic() { m_navigation->EmptyContentsTopic(); }

void VeltorineForm::BackBtnClick() { m_navigation->BackBtnClick(); }

void VeltorineForm::ForwardBtnClick() { m_navigation->ForwardBtnClick(); }

void VeltorineForm::RebuildTree(TTreeView &tree)
{
    // LoadTopic and SaveTopic return at once while this flag is false, so a selection event during
    // the rebuild cannot store or refill the edit fields against a half-built list. The old value
    // is put back rather than true, so a caller that had already switched changes off keeps them
    // off.
    const bool enable = fEnableChangeTopic;
    fEnableChangeTopic = false;
    if (&tree == m_contents->fContentsTreeView.get())
        m_navigation->rebuildContentsTree();
    else
        tree.RebuildTree();
    tree.ForceRedraw();
    fEnableChangeTopic = enable;
}

void VeltorineForm::setChangeTopicEnabled(bool enabled) { fEnableChangeTopic = enabled; }

ViewHost::Page VeltorineForm::shownPage() const { return static_cast<ViewHost::Page>(PageControl.value()); }

void VeltorineForm::turnToPage(ViewHost::Page page) { SetPageControl(static_cast<std::int32_t>(page)); }

void VeltorineForm::topicShown() { SetBtnState(); }

void VeltorineForm::setHistoryTools(bool backOn, bool forwardOn)
{
    SpeedBtnPalette.SetEnable(kBackTool, backOn);
    SpeedBtnPalette.SetEnable(kForwardTool, forwardOn);
}
