#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace GeneralLib {

// The font dialog is a window of the find/print library, which stands above this one, so
// the foundation reaches it through a runner that library registers at start-up
// (registerFontDialog()). The runner builds the dialog for the size and font given, shows
// it modally and stores the sample's size and font back into both.
using FontDialogRunner =
    std::function<void(std::int32_t &size, QString &fontName, bool shortSizeList)>;
void setFontDialogRunner(FontDialogRunner runner);

// Runs the font dialog; afterwards size and fontName hold what its sample shows, whichever
// button ended it. With no dialog registered both are left as they are.
void DoFontDlg(std::int32_t &size, QString &fontName, bool shortSizeList);

} // namespace GeneralLib
