#include "app/veltorine_form.h"

#include "app/group_dlg.h"
#include "app/link_defn_dlg.h"
#include "app/move_topic_dlg.h"
#include "document/help_document.h"
#include "document/links.h"
#include "view/tree_view.h"

std::int32_t VeltorineForm::SelectedTopicIndex() const
{
    const bool contents = PageControl.value() == static_cast<std::int32_t>(ViewHost::Page::Contents);
    if (!contents)
        m_edit->ensureOutline();
    const TTreeView &tree = contents ? *m_contents->fContentsTreeView : *m_edit->fTopicTreeView;
    if (tree.fSelected <= 0 || tree.fSelected >= std::int32_t(tree.fList.size()))
        return 0;
    return tree.fList[std::size_t(tree.fSelected)];
}

void VeltorineForm::SaveTopic() { m_edit->SaveTopic(); }
void VeltorineForm::LoadTopic() { m_edit->LoadTopic(); }
void VeltorineForm::EmptyTopicEditor() { m_edit->EmptyTopicEditor(); }

// The writer's request to store the edited topic first.
void VeltorineForm::SaveTopic(HelpDocument &) { SaveTopic(); }

void VeltorineForm::NameEditChange() { m_edit->NameEditChange(); }
QString VeltorineForm::GetUniqueTopicName() { return m_edit->GetUniqueTopicName(); }
bool VeltorineForm::DoLinkDefinition(QString &words) { return m_edit->links().DoLinkDefinition(words); }

LinkDefnDlg &VeltorineForm::linkDefinitionDialog()
{
    if (!m_linkDefnDlg)
        m_linkDefnDlg = std::make_unique<LinkDefnDlg>(*m_doc);
    return *m_linkDefnDlg;
}

MoveTopicDlg &VeltorineForm::moveTopicDlg()
{
    if (!m_moveTopicDlg)
        m_moveTopicDlg = std::make_unique<MoveTopicDlg>(*m_doc);
    return *m_moveTopicDlg;
}

std::unique_ptr<TGroupDlg> VeltorineForm::groupDlg() { return std::make_unique<TGroupDlg>(*m_doc); }

// The rename refills the global grid from the model, so while it is the working copy (the
// General page) it is stored first.
void VeltorineForm::renameTopicReferences(const QString &oldTitle, const QString &newTitle)
{
    if (PageControl.value() == static_cast<std::int32_t>(ViewHost::Page::General))
        SaveGlobalTopicLinks(*m_doc);
    RenameTopicReferences(*m_doc, oldTitle, newTitle, *this);
}

// The General page's grid is stored back into the model: it must hold the link too.
void VeltorineForm::showGlobalLink(std::int32_t i) { m_general->showGlobalLink(*m_doc, i); }

void VeltorineForm::NewBtnClick() { m_edit->outline().NewBtnClick(); }
void VeltorineForm::DeleteBtnClick() { m_edit->outline().DeleteBtnClick(); }
void VeltorineForm::MoveBtnClick() { m_edit->outline().MoveBtnClick(); }
void VeltorineForm::LeftBtnClick() { m_edit->outline().LeftBtnClick(); }
void VeltorineForm::RightBtnClick() { m_edit->outline().RightBtnClick(); }
void VeltorineForm::DownBtnClick() { m_edit->outline().DownBtnClick(); }
void VeltorineForm::UpBtnClick() { m_edit->outline().UpBtnClick(); }
void VeltorineForm::GroupBtnClick() { m_edit->group().GroupBtnClick(); }
void VeltorineForm::DefaultIDBtnClick() { m_edit->outline().DefaultIDBtnClick(); }
