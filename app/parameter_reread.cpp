#include "app/veltorine_form.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "view/tree_view.h"

void VeltorineForm::ReadParameterFile() { ::ReadParameterFile(*m_doc); }

// The parameter file was changed outside: conditionals it switches show or hide topics in
// the tree and the index at once.
void VeltorineForm::ForceReadParameterFile()
{
    ReadParameterFile();
    SaveTopic();
    m_contents->fContentsTreeView->fSelected = 0;
    RebuildTree(*m_contents->fContentsTreeView);
    m_index->BuildKeywordTree();
    m_index->fRebuildIndex = false;
}
