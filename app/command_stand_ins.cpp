#include "app/veltorine_form.h"

// The image library arrives with its own work; until then its command is reached and does
// nothing, so no click or key can change the document through a half-built path.

void VeltorineForm::ImagesBtnClick() {}
