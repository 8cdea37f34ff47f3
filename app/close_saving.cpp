#include "app/veltorine_form.h"

#include "foundation/message_modal.h"
#include "foundation/path_helpers.h"
#include "platform/modal.h"

// The shared box: the changes cannot be written where they belong.
DocumentOwnerHost::CannotSaveAnswer VeltorineForm::askCannotSave(const QString &path)
{
    const std::shared_ptr<MessageModal> box = MessageModal::shared();
    const QString text = QStringLiteral("CANNOT SAVE.  ") + path +
                         QStringLiteral(" could not be written. Your changes are lost if you quit now.");
    box->setTitle(QStringLiteral("Error Message"));
    box->fIsInfoDialog = false;
    ViewConst::MessageModalStartSize(*box, text);
    box->MessageText.setText(text);
    box->Btn1.setCaption(QStringLiteral("Retry"));
    box->Btn2.setCaption(QStringLiteral("Save As..."));
    box->Btn3.setCaption(QStringLiteral("Quit"));
    for (platform::PushButton *b : {&box->Btn1, &box->Btn2, &box->Btn3})
        b->setVisible(true);
    box->Btn1.setDefault(true);
    box->Btn3.setCancel(true);
    box->fBtnName.clear();
    platform::runModal(*box);
    const QString pressed = box->fBtnName;
    ViewConst::MessageModalEndSize(*box, text);
    box->Btn3.setCancel(false);
    if (pressed == box->Btn1.caption())
        return CannotSaveAnswer::Retry;
    if (pressed == box->Btn2.caption())
        return CannotSaveAnswer::SaveAs;
    return CannotSaveAnswer::Quit;
}

bool VeltorineForm::saveBeforeQuitting() { return m_owner->saveBeforeQuitting(); }
