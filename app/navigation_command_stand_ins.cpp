#include "app/veltorine_form.h"

// Back and Forward come with the topic histories; until then the tools reach these and
// nothing happens.
void VeltorineForm::BackBtnClick() {}
void VeltorineForm::ForwardBtnClick() {}
