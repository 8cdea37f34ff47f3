#include "app/veltorine_form.h"

// The windows these commands open arrive with their own work; until then each command is
// reached and does nothing, so no click or key can change the document through a half-built
// path.

// The document's dialogs: conditionals, defaults and the verifier.
void VeltorineForm::DefineConditionals() {}
void VeltorineForm::DoDefaults() {}
void VeltorineForm::VerifyBtnClick() {}
