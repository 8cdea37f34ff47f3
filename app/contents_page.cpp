#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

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
