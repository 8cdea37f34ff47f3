// Fusewick: merges one help document into another after a chosen topic.
#include "foundation/line_break.h"
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/program.h"
#include "tools/fusewick/fusewick.h"
#include "tools/tool_menu/tool_menu_bar.h"

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    ViewConst::gCR = QStringLiteral("\r");
    platform::Application app;
    app.setMenuBar(ToolMenuBar());
    app.onQuit = [] { platform::endProgram(0); };
    Fusewick window;
    window.show();
    return program.run();
}
