#pragma once

#include "app/edit_page.h"

#include <cstdint>
#include <memory>

class VeltorineForm;

// The topic the Edit page's outline has selected, 0 for none.
std::int32_t editedOutlineTopic(const EditPage &page);

// The main window as its Edit page reaches it: the tag dialogs of the subsystems' windows, the
// outline's dialogs, the state the pages share, and the window's buttons and layout. The page
// is made with this host, so the host reaches it and the rest through the window. A subclass
// may answer some steps itself (a test scripts the dialogs).
class FormEditPageHost : public EditPageHost
{
public:
    explicit FormEditPageHost(VeltorineForm &form);
    ~FormEditPageHost() override;
    FormEditPageHost(const FormEditPageHost &) = delete;
    FormEditPageHost &operator=(const FormEditPageHost &) = delete;

    bool DoLinkDefinition(QString &words) override;
    bool DoImageDefinition(QString &attributes) override;
    bool DoActionReference(QString &content) override;
    bool DoTableReference(QString &content) override;
    bool DoListDefinition(QString &definition) override;
    void NameEditChange() override;
    QString GetUniqueTopicName() override;
    void NewBtnClick() override;
    void DeleteBtnClick() override;
    // The one link definition dialog, made on first use.
    LinkDefnDlg &linkDefinitionDialog() override;
    MoveTopicDlg &moveTopicDlg() override;
    std::unique_ptr<TGroupDlg> groupDlg() override;

    std::int32_t SelectedTopicIndex() const override;
    bool topicChangeEnabled() const override;
    void setTopicChangeEnabled(bool enabled) override;
    void renameTopicReferences(const QString &oldTitle, const QString &newTitle) override;
    void showGlobalLink(std::int32_t i) override;
    void SetBtnState() override;
    void FormResize() override;

protected:
    VeltorineForm &form() { return m_form; }

private:
    VeltorineForm &m_form;
    std::unique_ptr<LinkDefnDlg> m_linkDefnDlg;
    std::unique_ptr<MoveTopicDlg> m_moveTopicDlg;
};
