#include "app/veltorine_form.h"

#include "view/link_validity.h"
#include "view/tree_view.h"

// Lookups of the topic editor that the link and group commands need before the editor
// arrives.

std::int32_t VeltorineForm::SelectedTopicIndex() const
{
    const TTreeView *tree = PageControl.value() == 0 ? fContentsTreeView.get() : fTopicTreeView.get();
    if (!tree || tree->fSelected < 1 || tree->fSelected > tree->fCount)
        return 0;
    return tree->fList[static_cast<std::size_t>(tree->fSelected)];
}

std::int32_t VeltorineForm::GetTopicIndex(const QString &title) const
{
    return LinkValidity::topicIndexByTitle(*m_doc, title);
}
