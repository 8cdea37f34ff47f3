#pragma once

#include "actions/action_host.h"
#include "actions/action_list_opener.h"
#include "actions/action_runner.h"

#include <QString>
#include <cstdint>

class ContentsPage;
class IndexPage;
class Navigation;

namespace platform {
class PagePanel;
} // namespace platform

// The running of the document's actions from the main window, and the action windows it
// opens: a Topic action shows its topic as a link on the same page would.
class FormActionHost : public ActionHost, public ActionListOpener
{
public:
    FormActionHost(HelpDocument &doc, const platform::PagePanel &pages, ContentsPage &contents, IndexPage &index,
                   Navigation &navigation);
    FormActionHost(const FormActionHost &) = delete;
    FormActionHost &operator=(const FormActionHost &) = delete;

    ActionRunner &actions() { return m_actions; }

    // The action list, for the author to edit the actions; actionName is the one chosen.
    void DoActionListDlg(QString &actionName);
    // The action dialog on an action tag's text. False, unchanged, when cancelled.
    bool DoActionReference(QString &content);

    HelpDocument &actionDocument() override { return m_doc; }
    ViewHost::Page actionPage() const override;
    bool openExternalTopic(ViewHost::Page page, QString &target) override;
    void selectContentsTopic(const QString &title) override;
    void showIndexTopic(const QString &title) override;
    void openActionList(QString &title, std::int32_t &slot) override;

private:
    HelpDocument &m_doc;
    const platform::PagePanel &m_pages;
    ContentsPage &m_contents;
    IndexPage &m_index;
    Navigation &m_navigation;
    ActionRunner m_actions{*this};
};
