#include "app/veltorine_form.h"

// Control-file mode comes with the host-control work; until then it is never armed and the
// timer finds nothing to do.
void VeltorineForm::ReadVeltorineControlFile() { fVeltorineControl.clear(); }

void VeltorineForm::ScanVeltorineControlFile()
{
    if (fVeltorineControl.isEmpty())
        return;
}
