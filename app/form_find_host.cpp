// The main window as the find, list, About and guides windows see it, and the commands that
// open them.
#include "app/veltorine_form.h"

#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "find_print/about_dlg.h"
#include "find_print/find_replace_dlg.h"
#include "find_print/find_topics_dlg.h"
#include "find_print/guides_dlg.h"
#include "find_print/list_topics_dlg.h"
#include "platform/modal.h"
#include "platform/resource_pictures.h"
#include "view/tree_view.h"

#include <vector>

// The windows, each made on first use; a closed Find Topics window is made anew, and every
// Guides click makes a new guides window.
struct FindWindows
{
    std::unique_ptr<FindTopicsDlg> findTopics;
    std::unique_ptr<FindReplaceDlg> findReplace;
    std::unique_ptr<ListTopicsDlg> listTopics;
    std::unique_ptr<AboutDlg> about;
    std::vector<std::unique_ptr<TGuidesDlg>> guides;
};

void FindWindowsDeleter::operator()(FindWindows *windows) const { delete windows; }

FindWindows &VeltorineForm::findWindows()
{
    if (!m_findWindows)
        m_findWindows.reset(new FindWindows);
    return *m_findWindows;
}

void VeltorineForm::FindTopicBtnClick() { showFindTopics(); }
void VeltorineForm::FindBtnClick() { runFindReplace(); }
void VeltorineForm::ListBtnClick() { runListTopics(); }
void VeltorineForm::DoAboutDlg() { runAbout(); }
void VeltorineForm::GuidesBtn_Action() { openGuides(); }

void VeltorineForm::showFindTopics()
{
    auto &dlg = findWindows().findTopics;
    if (!dlg || dlg->isClosed())
        dlg = std::make_unique<FindTopicsDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    dlg->show();
}

void VeltorineForm::runFindReplace()
{
    auto &dlg = findWindows().findReplace;
    if (!dlg)
        dlg = std::make_unique<FindReplaceDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    platform::runModal(*dlg);
}

void VeltorineForm::runListTopics()
{
    auto &dlg = findWindows().listTopics;
    if (!dlg)
        dlg = std::make_unique<ListTopicsDlg>(*this);
    dlg->setMenuBarVisible(true);
    dlg->Init();
    platform::runModal(*dlg);
}

void VeltorineForm::runAbout()
{
    auto &dlg = findWindows().about;
    if (!dlg)
        dlg = std::make_unique<AboutDlg>();
    dlg->setTitle(QStringLiteral("About Veltorine"));
    dlg->AppNameLabel.setText(QStringLiteral("Veltorine 4.0"));
    dlg->setMenuBarVisible(true);
    dlg->ImageWell1.setImage(platform::resourcePicture(QStringLiteral("aboutpicture")));
    platform::runModal(*dlg);
}

void VeltorineForm::openGuides()
{
    auto &guides = findWindows().guides;
    // A hidden or closed guides window is never used again.
    std::erase_if(guides, [](const std::unique_ptr<TGuidesDlg> &g) { return g->isClosed() || !g->isVisible(); });
    guides.push_back(std::make_unique<TGuidesDlg>());
    TGuidesDlg &dlg = *guides.back();
    dlg.setMenuBarVisible(true);
    dlg.Event_Open();
    dlg.show();
}

HelpDocument &VeltorineForm::findDocument() { return *m_doc; }

ViewHost::Page VeltorineForm::findPage() const { return static_cast<ViewHost::Page>(PageControl.value()); }

void VeltorineForm::showFoundTopic(std::int32_t slot)
{
    HelpDocument &d = *m_doc;
    if (slot < 1 || slot > d.fTopicCount)
        return;
    if (findPage() != ViewHost::Page::Contents) {
        if (auto *keywords = find<platform::ListBox>(QStringLiteral("IndexTreeView")); keywords && keywords->listCount() > 0)
            keywords->setListIndex(0);
        ShowContentsTopic(d.fTopicTitle[slot], false);
        return;
    }
    // The row of this very topic, its parents opened: a title shared by two topics does not
    // tell which one was found.
    TTreeView &tree = *m_contents->fContentsTreeView;
    ExpandParentTopics(d, slot);
    RebuildTree(tree);
    tree.fSelected = 0;
    for (std::int32_t r = 1; r <= tree.fCount; ++r) {
        if (tree.fList[static_cast<std::size_t>(r)] == slot) {
            tree.fSelected = r;
            break;
        }
    }
    tree.ScrollIntoView();
    if (tree.fSelected != 0)
        ShowContentsSlot(slot);
    else
        EmptyContentsTopic();
    tree.ForceRedraw();
}

void VeltorineForm::saveEditedTopic() { SaveTopic(); }

void VeltorineForm::bringUpTopic(std::int32_t t) { m_edit->selectOutlineTopic(t); }

std::int32_t VeltorineForm::editedTopic() const
{
    const TTreeView *outline = m_edit->fTopicTreeView.get();
    if (!outline || outline->fSelected < 1 || outline->fSelected > outline->fCount)
        return 0;
    return outline->fList[static_cast<std::size_t>(outline->fSelected)];
}

platform::EditField &VeltorineForm::bodyEditor() { return *find<platform::EditField>(QStringLiteral("BodyMemo")); }
