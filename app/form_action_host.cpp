/*
 * Answers the action dialogs' requests by passing them to the document, the pages or the
 * navigation. The action list and reference dialogs run on the document, external topics load in
 * the view of the page concerned, and titles are selected through Navigation.
 */
#include "app/form_action_host.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_list_dlg.h"
#include "app/contents_page.h"
#include "app/index_page.h"
#include "app/navigation.h"
#include "platform/page_panel.h"
#include "view/topic_view.h"

FormActionHost::FormActionHost(HelpDocument &doc, const platform::PagePanel &pages, ContentsPage &contents,
                               IndexPage &index, Navigation &navigation)
    : m_doc(doc), m_pages(pages), m_contents(contents), m_index(index), m_navigation(navigation)
{
}

void FormActionHost::DoActionListDlg(QString &actionName)
{
    // This caller has no use for the slot, so it starts at 0 and is dropped.
    std::int32_t slot = 0;
    openActionList(actionName, slot);
}

void FormActionHost::openActionList(QString &title, std::int32_t &slot) { RunActionList(m_doc, title, slot); }

bool FormActionHost::DoActionReference(QString &content) { return RunActionReference(m_doc, *this, content); }

// The cast holds only while the panel's page numbers match the values of ViewHost::Page.
ViewHost::Page FormActionHost::actionPage() const { return static_cast<ViewHost::Page>(m_pages.value()); }

bool FormActionHost::openExternalTopic(ViewHost::Page page, QString &target)
{
    TTopicView &view = page == ViewHost::Page::Contents ? *m_contents.fContentsTopicView : *m_index.fIndexTopicView;
    return view.LoadExternalFile(target);
}

void FormActionHost::selectContentsTopic(const QString &title) { m_navigation.SelectContentsByTitle(title); }

void FormActionHost::showIndexTopic(const QString &title) { m_navigation.ShowContentsTopic(title, false); }
