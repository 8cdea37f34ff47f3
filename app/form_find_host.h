#pragma once

#include "find_print/find_host.h"

#include <cstdint>
#include <functional>
#include <memory>

class ContentsPage;
class EditPage;
class Navigation;
class TTreeView;

namespace platform {
class PagePanel;
class Window;
} // namespace platform

// The main window's find, list, About and guides windows, each made on first use, and what
// they reach of it: the page in front, the Contents page's tree and the Edit page's topic.
class FormFindHost : public FindHost
{
public:
    struct Parts
    {
        HelpDocument &doc;
        // The window whose controls the found topic is shown in.
        platform::Window &window;
        const platform::PagePanel &pages;
        ContentsPage &contents;
        EditPage &edit;
        Navigation &navigation;
        // Lists a tree anew while its selection changes are not followed.
        std::function<void(TTreeView &)> rebuildTree;
    };

    explicit FormFindHost(Parts parts);
    ~FormFindHost() override;
    FormFindHost(const FormFindHost &) = delete;
    FormFindHost &operator=(const FormFindHost &) = delete;

    // The commands. A closed Find Topics window is made anew; every Guides click makes a new
    // guides window.
    void FindTopicBtnClick();
    void FindBtnClick();
    void ListBtnClick();
    void DoAboutDlg();
    void GuidesBtn_Action();

    HelpDocument &findDocument() override { return m_parts.doc; }
    ViewHost::Page findPage() const override;
    void showFoundTopic(std::int32_t slot) override;
    void saveEditedTopic() override;
    void bringUpTopic(std::int32_t t) override;
    std::int32_t editedTopic() const override;
    platform::EditField &bodyEditor() override;

private:
    struct Windows;
    Windows &windows();

    Parts m_parts;
    std::unique_ptr<Windows> m_windows;
};
