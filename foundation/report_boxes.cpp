#include "foundation/report_boxes.h"

#include "foundation/dialog_hooks.h"
#include "foundation/error_report.h"
#include "foundation/message_modal.h"
#include "foundation/strings.h"
#include "platform/push_button.h"
#include "platform/static_text.h"

namespace {

// The report's text: the ready text for -1, else the catalogue's, else message 2.
QString reportText()
{
    if (GeneralConst::gConflictType == -1)
        return GeneralConst::gErrorString;
    QString text = Strings::MyGetString(GeneralConst::gConflictType);
    return text.isEmpty() ? Strings::MyGetString(2) : text;
}

void setUpBox(MessageModal &box, const QString &title, const QString &text, bool info, bool okShown)
{
    box.setTitle(title);
    box.MessageText.setText(text);
    box.fIsInfoDialog = info;
    box.Canvas1.invalidate();
    // The shared box keeps every button's marks from its last use: all are set anew, or
    // Return and Escape would press what another box marked.
    for (platform::PushButton *b : {&box.Btn1, &box.Btn2, &box.Btn3}) {
        b->setVisible(false);
        b->setDefault(false);
        b->setCancel(false);
    }
    if (okShown) {
        box.Btn3.setCaption("OK");
        box.Btn3.setDefault(true);
    }
    box.Btn3.setVisible(okShown);
    box.setMenuBarVisible(true);
}

void showReportModally(const QString &title, bool info)
{
    const QString text = reportText();
    ViewConst::DialogStart("Dialog");
    const auto box = MessageModal::shared();
    setUpBox(*box, title, text, info, true);
    ViewConst::MessageModalStartSize(*box, text);
    ViewConst::ModalScriptShow(*box);
    ViewConst::MessageModalEndSize(*box, text);
    ViewConst::DialogEnd(box.get());
}

} // namespace

void GeneralLib::PoseConflictDialog(const QString &text)
{
    GeneralConst::gErrorString = text;
    GeneralConst::gConflictType = -1;
    PoseConflictDialog();
}

void GeneralLib::PoseConflictDialog()
{
    if (GeneralConst::gConflictType == 0)
        return;
    showReportModally("Error Message", false);
}

void GeneralLib::PoseInfoDialog()
{
    if (GeneralConst::gConflictType != 0)
        showReportModally("Information Message", true);
    GeneralConst::gConflictType = 0;
}

void GeneralLib::PoseWaitDialog()
{
    if (GeneralConst::gConflictType != 0) {
        const auto box = MessageModal::shared();
        setUpBox(*box, "Command in Progress", reportText(), true, false);
        // No fitting: the wait box keeps the full form, whatever the last box showed.
        box->setCompact(false);
        box->show();
    }
    GeneralConst::gConflictType = 0;
}

void GeneralLib::PoseWaitDialogClose()
{
    if (MessageModal *box = MessageModal::sharedIfOpen())
        box->close();
    GeneralConst::gConflictType = 0;
}
