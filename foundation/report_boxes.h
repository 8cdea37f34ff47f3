#pragma once

#include <QString>

// The boxes of the error report (GeneralConst::gConflictType, gErrorString). All four
// show the one shared MessageModal.
namespace GeneralLib {

// Error box: stop icon, "OK"; returns after "OK". Leaves the report as it is.
void PoseConflictDialog();
// The error box with this text, the report set to it (code -1: no conflict choice).
void PoseConflictDialog(const QString &text);
// Notice box: note icon, "OK"; returns after "OK". Clears the code.
void PoseInfoDialog();
// Wait box: note icon, no button; returns at once with the box on screen. Clears the code.
void PoseWaitDialog();
// Closes the shared box, whatever it shows. Clears the code.
void PoseWaitDialogClose();

} // namespace GeneralLib
