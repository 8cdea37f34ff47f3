/*
 * Keeps one shared runner that the setter replaces and the dialog call invokes.
 */
#include "foundation/font_dialog_hook.h"

#include "foundation/dialog_hooks.h"

namespace {

GeneralLib::FontDialogRunner &fontDialogRunner()
{
    // Built on first use, so a registration made during static initialization finds it ready.
    static GeneralLib::FontDialogRunner runner;
    return runner;
}

} // namespace

void GeneralLib::setFontDialogRunner(FontDialogRunner runner)
{
    fontDialogRunner() = std::move(runner);
}

void GeneralLib::DoFontDlg(std::int32_t &size, QString &fontName, bool shortSizeList)
{
    ViewConst::DialogStart("FontDlg");
    if (const FontDialogRunner &runner = fontDialogRunner())
        runner(size, fontName, shortSizeList);
}
