#include "app/veltorine_form.h"

// Back and Forward come with the topic histories, Print with topic printing and Import with
// the topic import; until then the tools and the button reach these and nothing happens.
void VeltorineForm::BackBtnClick() {}
void VeltorineForm::ForwardBtnClick() {}
void VeltorineForm::PrintBtnClick() {}
void VeltorineForm::ImportBtnClick() {}
