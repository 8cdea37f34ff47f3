#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

class HelpDocument;

// The "Action Reference" window: the target of a Topic action, a topic of the open document
// or, with the box checked, "[document]title" of another one. A new window serves each pick.
class TActionTopicDlg : public platform::Window
{
public:
    explicit TActionTopicDlg(HelpDocument &doc);

    // Fills the window from a target, its parameters replaced.
    void Init(const QString &target);
    // The open document's titles, in document order, with title preselected.
    void BuildLocalTopics(const QString &title);
    // The titles of the document at path, with title preselected.
    void BuildExternalTopics(const QString &path, const QString &title);
    void ExternalCheckBox_Action();
    void ExternalBtnClick();
    void OKBtn_Action();
    void CancelBtn_Action();

    // "OKBtn" or "CancelBtn": the button that closed the window.
    QString fBtnName;
    // Set by OK: empty, a title, or "[reference]title".
    QString fPath;

    platform::StaticText &StaticText2;
    platform::PopupMenu &TopicTitlePopup;
    platform::CheckBox &ExternalCheckBox;
    platform::EditField &ExternalFileEdit;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

private:
    void CreateControls();
    // The row of title (the last equal ignoring case), else the first row.
    void preselect(const QString &title);
    HelpDocument &m_doc;
};
