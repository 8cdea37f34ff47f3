/*
 * Connects the Edit page to the rest of the main window. Tag dialogs, outline commands and button
 * updates are forwarded to the part of the window that handles them, while the link and move
 * dialogs are created and kept here. Two lookups turn a selected tree row into a topic number,
 * with 0 for no selection.
 */
#include "app/form_edit_page_host.h"

#include "app/group_dlg.h"
#include "app/link_defn_dlg.h"
#include "app/move_topic_dlg.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "document/links.h"
#include "view/tree_view.h"

std::int32_t editedOutlineTopic(const EditPage &page)
{
    // Rows count from 1, so with fCount 5 a selection of 5 reads fList[5], while 0 or 6 gives 0. A
    // page whose outline has not been made yet also gives 0.
    const TTreeView *outline = page.fTopicTreeView.get();
    if (!outline || outline->fSelected < 1 || outline->fSelected > outline->fCount)
        return 0;
    return outline->fList[static_cast<std::size_t>(outline->fSelected)];
}

FormEditPageHost::FormEditPageHost(VeltorineForm &form) : m_form(form) {}

// Defined here, where the dialog types are complete, because the header only declares them and
// unique_ptr needs the full type to delete them.
FormEditPageHost::~FormEditPageHost() = default;

bool FormEditPageHost::DoLinkDefinition(QString &words) { return m_form.edit().links().DoLinkDefinition(words); }
bool FormEditPageHost::DoImageDefinition(QString &attributes) { return m_form.imageHost().DoImageDefinition(attributes); }
bool FormEditPageHost::DoActionReference(QString &content) { return m_form.actionHost().DoActionReference(content); }
bool FormEditPageHost::DoTableReference(QString &content) { return m_form.tableHost().DoTableReference(content); }
bool FormEditPageHost::DoListDefinition(QString &definition) { return m_form.defaultsHost().DoListDefinition(definition); }

void FormEditPageHost::NameEditChange() { m_form.edit().NameEditChange(); }
QString FormEditPageHost::GetUniqueTopicName() { return m_form.edit().GetUniqueTopicName(); }
void FormEditPageHost::NewBtnClick() { m_form.edit().outline().NewBtnClick(); }
void FormEditPageHost::DeleteBtnClick() { m_form.edit().outline().DeleteBtnClick(); }

LinkDefnDlg &FormEditPageHost::linkDefinitionDialog()
{
    // Later calls return the same dialog, which this host owns; callers must not keep the
    // reference beyond the host's life.
    if (!m_linkDefnDlg)
        m_linkDefnDlg = std::make_unique<LinkDefnDlg>(m_form.doc());
    return *m_linkDefnDlg;
}

MoveTopicDlg &FormEditPageHost::moveTopicDlg()
{
    if (!m_moveTopicDlg)
        m_moveTopicDlg = std::make_unique<MoveTopicDlg>(m_form.doc());
    return *m_moveTopicDlg;
}

// Unlike the two dialogs above, this one is made anew on each call and belongs to the caller.
std::unique_ptr<TGroupDlg> FormEditPageHost::groupDlg() { return std::make_unique<TGroupDlg>(m_form.doc()); }

std::int32_t FormEditPageHost::SelectedTopicIndex() const
{
    const bool contents = m_form.PageControl.value() == static_cast<std::int32_t>(ViewHost::Page::Contents);
    // The outline may not be built yet when another page is showing, so it is ensured before its
    // rows are read. Every page other than Contents takes its selection from the outline.
    if (!contents)
        m_form.edit().ensureOutline();
    const TTreeView &tree = contents ? *m_form.contents().fContentsTreeView : *m_form.edit().fTopicTreeView;
    // The selection is checked against the list's size, and entry 0 is never taken as a topic: a
    // list of 4 entries accepts rows 1 to 3.
    if (tree.fSelected <= 0 || tree.fSelected >= std::int32_t(tree.fList.size()))
        return 0;
    return tree.fList[std::size_t(tree.fSelected)];
}

// The flag lives in the window, not in this host, so a change made here is seen by whatever else
// reads it there.
bool FormEditPageHost::topicChangeEnabled() const { return m_form.fEnableChangeTopic; }
void FormEditPageHost::setTopicChangeEnabled(bool enabled) { m_form.fEnableChangeTopic = enabled; }

// The rename refills the global grid from the model, so while it is the working copy (the
// General page) it is stored first.
void FormEditPageHost::renameTopicReferences(const QString &oldTitle, const QString &newTitle)
{
    HelpDocument &doc = m_form.doc();
    if (m_form.PageControl.value() == static_cast<std::int32_t>(ViewHost::Page::General))
        m_form.general().SaveGlobalTopicLinks(doc);
    RenameTopicReferences(doc, oldTitle, newTitle, m_form.documentHost());
}

// The General page's grid is stored back into the model: it must hold the link too.
void FormEditPageHost::showGlobalLink(std::int32_t i) { m_form.general().showGlobalLink(m_form.doc(), i); }

void FormEditPageHost::SetBtnState() { m_form.SetBtnState(); }
void FormEditPageHost::FormResize() { m_form.FormResize(); }
