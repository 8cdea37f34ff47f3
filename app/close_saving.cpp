#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/message_modal.h"
#include "foundation/path_helpers.h"
#include "platform/modal.h"

// The shared box: the changes cannot be written where they belong. Return retries, Escape
// quits. The file that could not be read is never written, so Retry is not offered for it.
DocumentOwnerHost::CannotSaveAnswer VeltorineForm::askCannotSave(const QString &path)
{
    const bool retry = !doc().isUnreadFile(path);
    const std::shared_ptr<MessageModal> box = MessageModal::shared();
    const QString text = QStringLiteral("CANNOT SAVE.  ") + ViewConst::UserPath(path) +
                         QStringLiteral(" could not be written. Your changes are lost if you quit now.");
    box->setTitle(QStringLiteral("Error Message"));
    box->fIsInfoDialog = false;
    box->Canvas1.invalidate();
    ViewConst::MessageModalStartSize(*box, text);
    box->MessageText.setText(text);
    box->Btn1.setCaption(QStringLiteral("Retry"));
    box->Btn2.setCaption(QStringLiteral("Save As..."));
    box->Btn3.setCaption(QStringLiteral("Quit"));
    // The shared box keeps every button's marks from its last use: all are set anew.
    for (platform::PushButton *b : {&box->Btn1, &box->Btn2, &box->Btn3}) {
        b->setVisible(true);
        b->setDefault(false);
        b->setCancel(false);
    }
    box->Btn1.setVisible(retry);
    box->Btn1.setDefault(retry);
    box->Btn3.setCancel(true);
    box->setMenuBarVisible(true);
    box->fBtnName.clear();
    platform::runModal(*box);
    const QString pressed = box->fBtnName;
    ViewConst::MessageModalEndSize(*box, text);
    if (retry && pressed == box->Btn1.caption())
        return CannotSaveAnswer::Retry;
    if (pressed == box->Btn2.caption())
        return CannotSaveAnswer::SaveAs;
    return CannotSaveAnswer::Quit;
}

bool VeltorineForm::saveBeforeQuitting() { return m_owner->saveBeforeQuitting(); }
