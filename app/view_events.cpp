#include "app/veltorine_form.h"

#include "view/t_view.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

void paintOn(TView *view, const platform::Canvas &canvas, bool pageShows)
{
    if (!view || !pageShows)
        return;
    view->refreshCanvas(0, 0, canvas.width(), canvas.height());
    view->refreshBackground();
}

} // namespace

// Each click goes to the view in view coordinates, with the keys and the double-click state
// set first; it counts as handled also while the view is not there yet.
bool VeltorineForm::TopicView_MouseDown(std::int32_t x, std::int32_t y)
{
    if (fTopicTreeView) {
        fTopicTreeView->SetCtrlKeys(x, y, true);
        fTopicTreeView->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
    }
    // Loading the clicked topic put the focus in its title; the outline takes it back, so the
    // keys typed next (Delete) act on the outline.
    TopicView.setFocus();
    return true;
}

// The topic pages draw only while shown; the trees draw on any page.
void VeltorineForm::TopicView_Paint() { paintOn(fTopicTreeView.get(), TopicView, true); }
