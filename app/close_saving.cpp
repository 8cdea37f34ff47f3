#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/message_modal.h"
#include "foundation/path_helpers.h"
#include "platform/modal.h"

namespace {

enum class CannotSaveAnswer { Retry, SaveAs, Quit };

// The shared box: the changes cannot be written where they belong.
CannotSaveAnswer askCannotSave(const QString &path)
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

} // namespace

bool VeltorineForm::saveBeforeQuitting()
{
    SaveTopic();
    if (!m_doc->fModified || m_doc->fReadOnly)
        return true;
    // The file that could not be read is not tried: the box below says it cannot be written
    // and offers Save As. Any other file, a Save As target among them, is written as usual.
    const auto write = [this] { return !m_doc->isUnreadFile(m_doc->fHelpFileName) && writeOpenDocument(); };
    bool written = write();
    while (!written) {
        switch (askCannotSave(m_doc->fHelpFileName)) {
        case CannotSaveAnswer::Retry:
            written = write();
            break;
        case CannotSaveAnswer::SaveAs:
            written = SaveAsFile();
            break;
        case CannotSaveAnswer::Quit:
            return false;
        }
    }
    return true;
}
