/*
 * Opens the find, list, about and guides windows and carries out what the find windows ask of the
 * main window. Each window is created when first asked for and held in a shared Windows record. A
 * found topic is brought up through showFoundTopic, which selects its exact row on the Contents
 * page and goes by title from other pages.
 */
#include "app/form_find_host.h"

#include "app/contents_page.h"
#include "app/edit_page.h"
#include "app/form_edit_page_host.h"
#include "app/navigation.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "find_print/about_dlg.h"
#include "find_print/find_replace_dlg.h"
#include "find_print/find_topics_dlg.h"
#include "find_print/guides_dlg.h"
#include "find_print/list_topics_dlg.h"
#include "platform/list_box.h"
#include "platform/modal.h"
#include "platform/page_panel.h"
#include "platform/resource_pictures.h"
#include "view/tree_view.h"

#include <vector>

// Every pointer stays null until its command is first used, and the record owns the windows from
// then on.
struct FormFindHost::Windows
{
    std::unique_ptr<FindTopicsDlg> findTopics;
    std::unique_ptr<FindReplaceDlg> findReplace;
    std::unique_ptr<ListTopicsDlg> listTopics;
    std::unique_ptr<AboutDlg> about;
    std::vector<std::unique_ptr<TGuidesDlg>> guides;
};

FormFindHost::FormFindHost(Parts parts) : m_parts(std::move(parts)) {}

FormFindHost::~FormFindHost() = default;

FormFindHost::Windows &FormFindHost::windows()
{
    if (!m_windows)
        m_windows = std::make_unique<Windows>();
    return *m_windows;
}

void FormFindHost::FindTopicBtnClick()
{
    auto &dlg = windows().findTopics;
    // This window is shown without blocking, so it may have been closed since the last call; a
    // closed one is replaced. As dlg refers to the record's pointer, the assignment stores the new
    // window there.
    if (!dlg || dlg->isClosed())
        dlg = std::make_unique<FindTopicsDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    dlg->show();
}

void FormFindHost::FindBtnClick()
{
    auto &dlg = windows().findReplace;
    // Run modally, the dialog is kept and reused, and Init is called before each showing.
    if (!dlg)
        dlg = std::make_unique<FindReplaceDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    platform::runModal(*dlg);
}

void FormFindHost::ListBtnClick()
{
    auto &dlg = windows().listTopics;
    if (!dlg)
        dlg = std::make_unique<ListTopicsDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    platform::runModal(*dlg);
}

void FormFindHost::DoAboutDlg()
{
    auto &dlg = windows().about;
    if (!dlg)
        dlg = std::make_unique<AboutDlg>();
    dlg->setTitle(QStringLiteral("About Veltorine"));
    dlg->AppNameLabel.setText(QStringLiteral("Veltorine 4.0"));
    dlg->setMenuBarVisible(true);
    dlg->ImageWell1.setImage(platform::resourcePicture(QStringLiteral("aboutpicture")));
    platform::runModal(*dlg);
}

void FormFindHost::GuidesBtn_Action()
{
    auto &guides = windows().guides;
    // A hidden or closed guides window is never used again.
    std::erase_if(guides, [](const std::unique_ptr<TGuidesDlg> &g) { return g->isClosed() || !g->isVisible(); });
    // Several guides windows can be open at once. The vector holds pointers, so when it grows the
    // windows themselves stay where they are.
    guides.push_back(std::make_unique<TGuidesDlg>());
    TGuidesDlg &dlg = *guides.back();
    dlg.setMenuBarVisible(true);
    dlg.Event_Open();
    dlg.show();
}

ViewHost::Page FormFindHost::findPage() const { return static_cast<ViewHost::Page>(m_parts.pages.value()); }

void FormFindHost::showFoundTopic(std::int32_t slot)
{
    HelpDocument &d = m_parts.doc;
    // Topic slots run from 1 to fTopicCount; anything else is ignored before it can index the
    // title list.
    if (slot < 1 || slot > d.fTopicCount)
        return;
    if (findPage() != ViewHost::Page::Contents) {
        if (auto *keywords = m_parts.window.find<platform::ListBox>(QStringLiteral("IndexTreeView"));
            keywords && keywords->listCount() > 0)
            keywords->setListIndex(0);
        m_parts.navigation.ShowContentsTopic(d.fTopicTitle[slot], false);
        return;
    }
    // The row of this very topic, its parents opened: a title shared by two topics does not
    // tell which one was found.
    TTreeView &tree = *m_parts.contents.fContentsTreeView;
    // The parents are opened before the rebuild so that the new rows can include this topic; the
    // search below looks only at rows the tree now has.
    ExpandParentTopics(d, slot);
    m_parts.rebuildTree(tree);
    // Clearing the selection first lets 0 mean not found after the loop. With rows 1 to 4 holding
    // topics 7, 3, 9 and 12, slot 9 selects row 3.
    tree.fSelected = 0;
    for (std::int32_t r = 1; r <= tree.fCount; ++r) {
        if (tree.fList[static_cast<std::size_t>(r)] == slot) {
            tree.fSelected = r;
            break;
        }
    }
    tree.ScrollIntoView();
    // The topic is shown by slot, not by title, so the text belongs to the row selected. Without a
    // row the page is emptied, so it does not go on showing a topic that is not selected.
    if (tree.fSelected != 0)
        m_parts.navigation.ShowContentsSlot(slot);
    else
        m_parts.navigation.EmptyContentsTopic();
    tree.ForceRedraw();
}

void FormFindHost::saveEditedTopic() { m_parts.edit.SaveTopic(); }

void FormFindHost::bringUpTopic(std::int32_t t) { m_parts.edit.selectOutlineTopic(t); }

std::int32_t FormFindHost::editedTopic() const { return editedOutlineTopic(m_parts.edit); }

platform::EditField &FormFindHost::bodyEditor()
{
    return *m_parts.window.find<platform::EditField>(QStringLiteral("BodyMemo"));
}
