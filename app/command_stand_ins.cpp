#include "app/veltorine_form.h"

// The windows these commands open arrive with their own work; until then each command is
// reached and does nothing, so no click or key can change the document through a half-built
// path.

// Find Topics (not modal), Find & Replace and the topic list (modal), the About box and the
// guides windows.
void VeltorineForm::FindTopicBtnClick() {}
void VeltorineForm::FindBtnClick() {}
void VeltorineForm::ListBtnClick() {}
void VeltorineForm::DoAboutDlg() {}
void VeltorineForm::GuidesBtn_Action() {}

void VeltorineForm::ImagesBtnClick() {}

// The document's dialogs: conditionals, defaults, book, actions, tables and the verifier.
void VeltorineForm::DefineConditionals() {}
void VeltorineForm::DoDefaults() {}
void VeltorineForm::DoBook() {}
void VeltorineForm::DoActionListDlg(QString &) {}
void VeltorineForm::VerifyBtnClick() {}
