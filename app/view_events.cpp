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
bool VeltorineForm::ContentsTopicImage_MouseDown(std::int32_t x, std::int32_t y)
{
    if (fContentsTopicView) {
        fContentsTopicView->SetCtrlKeys(x, y, true);
        fContentsTopicView->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
    }
    return true;
}

bool VeltorineForm::IndexTopicImage_MouseDown(std::int32_t x, std::int32_t y)
{
    if (fIndexTopicView) {
        fIndexTopicView->SetCtrlKeys(x, y, true);
        fIndexTopicView->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
    }
    return true;
}

bool VeltorineForm::ContentsTreeView_MouseDown(std::int32_t x, std::int32_t y)
{
    if (fContentsTreeView) {
        fContentsTreeView->SetCtrlKeys(x, y, true);
        fContentsTreeView->MouseDown(ViewConst::GetMouseX, ViewConst::GetMouseY);
    }
    return true;
}

// The topic pages draw only while shown; the trees draw on any page.
void VeltorineForm::ContentsTopicImage_Paint() { paintOn(fContentsTopicView.get(), ContentsTopicImage, PageControl.value() == 0); }
void VeltorineForm::IndexTopicImage_Paint() { paintOn(fIndexTopicView.get(), IndexTopicImage, PageControl.value() == 1); }
void VeltorineForm::ContentsTreeView_Paint() { paintOn(fContentsTreeView.get(), ContentsTreeView, true); }
