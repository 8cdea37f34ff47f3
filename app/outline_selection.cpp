#include "app/veltorine_form.h"

#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "view/tree_view.h"

// By slot rather than by title: of two topics with one title, the one the command worked on
// stays selected.
void VeltorineForm::selectOutlineTopic(std::int32_t t)
{
    TTreeView &outline = *fTopicTreeView;
    if (t >= 1 && t <= m_doc->fTopicCount)
        ExpandParentTopics(*m_doc, t);
    RebuildTree(outline);
    outline.fSelected = 0;
    for (std::int32_t r = 1; r <= outline.fCount; ++r) {
        if (outline.fList[static_cast<std::size_t>(r)] == t) {
            outline.fSelected = r;
            break;
        }
    }
    outline.ScrollIntoView();
    if (outline.fSelected != 0)
        LoadTopic();
    else
        EmptyTopicEditor();
    outline.ForceRedraw();
}
