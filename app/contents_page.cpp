#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

// Turns to a page and marks its page button; the button states of each page come with the
// page work.
void VeltorineForm::SetPageControl(std::int32_t page)
{
    if (page < 0 || page > 3)
        return;
    PageControl.setValue(page);
    ContentsBtn.setValue(page == 0);
    IndexBtn.setValue(page == 1);
    EditBtn.setValue(page == 2);
    GeneralBtn.setValue(page == 3);
    if (page == 1 && fRebuildIndex) {
        BuildKeywordTree();
        fRebuildIndex = false;
    }
}

void VeltorineForm::RebuildTree(TTreeView &tree)
{
    const bool enable = fEnableChangeTopic;
    fEnableChangeTopic = false;
    // A rebuild may select and show a topic again; that is not a step of the reader's.
    const bool contents = &tree == fContentsTreeView.get();
    const bool recording = fContentsHistory.fEnabled;
    if (contents)
        fContentsHistory.fEnabled = false;
    tree.RebuildTree();
    if (contents)
        fContentsHistory.fEnabled = recording;
    tree.ForceRedraw();
    fEnableChangeTopic = enable;
}
