// Glossmere: exports the translatable texts of a help document to a translation file, and
// builds a translated copy of the document from a filled-in one.
#include "foundation/line_break.h"
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/program.h"
#include "tools/glossmere/glossmere.h"
#include "tools/tool_menu/tool_menu_bar.h"

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    ViewConst::gCR = QStringLiteral("\r");
    platform::Application app;
    app.setMenuBar(ToolMenuBar());
    app.onQuit = [] { platform::endProgram(0); };
    Glossmere window;
    window.open();
    return program.run();
}
