#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/group_box.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

class HelpDocument;

// The "Link Definition" dialog: the matching words of a link tag, the target topic chosen
// from the open document's titles or another document's, the scope (local or global) and
// the order of the titles. One instance serves the program's life: OK and Cancel only hide
// it, so what its opener does not preset (the scope, the file field) carries over.
class LinkDefnDlg : public platform::Window
{
public:
    explicit LinkDefnDlg(HelpDocument &doc);

    void OKBtn_Action();
    void CancelBtn_Action();
    void NaturalBtn_Action();
    void AlphabeticalBtn_Action();
    void ExternalCheckBox_Action();

    // The titles in document order (of the other document while one is chosen), keeping the
    // selected title.
    void NaturalOrder();
    // The rows sorted ignoring case, keeping the selected title.
    void AlphabeticalOrder();
    void ExternalBtnClick();
    // The open document's titles in document order, the first selected.
    void LocalTopicList();
    // The titles of the help document at the path text, in file order, the first selected.
    void ExternalTopicList(const QString &path);
    // The document's topic order follows the order buttons at once.
    void ChangeTopicOrder();

    // While it lives, setting the controls runs none of their handlers: the opener presets
    // the dialog to a state it describes itself.
    class Presetting
    {
    public:
        explicit Presetting(LinkDefnDlg &dialog) : m_dialog(dialog), m_was(dialog.m_presetting)
        {
            dialog.m_presetting = true;
        }
        ~Presetting() { m_dialog.m_presetting = m_was; }
        Presetting(const Presetting &) = delete;
        Presetting &operator=(const Presetting &) = delete;

    private:
        LinkDefnDlg &m_dialog;
        bool m_was;
    };

    // "OKBtn" or "CancelBtn": the button that ended the last run.
    QString fBtnName;

    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::StaticText &StaticText1;
    platform::StaticText &StaticText2;
    platform::EditField &MatchingWordEdit;
    platform::PopupMenu &TopicTitlePopup;
    platform::GroupBox &GroupBox1;
    platform::RadioButton &LocalBtn;
    platform::RadioButton &GlobalBtn;
    platform::GroupBox &GroupBox2;
    platform::RadioButton &NaturalBtn;
    platform::RadioButton &AlphabeticalBtn;
    platform::CheckBox &ExternalCheckBox;
    platform::EditField &ExternalFileEdit;

private:
    void CreateControls();
    void fillTopicList(const QStringList &titles);
    // The full path text of the other document listed, empty while the open one's titles are.
    QString m_externalPath;
    HelpDocument &m_doc;
    bool m_presetting = false;
};
