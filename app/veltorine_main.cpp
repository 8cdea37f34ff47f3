// Veltorine: the help viewer and editor.
#include "app/application_start.h"
#include "app/form_main_window.h"
#include "platform/program.h"

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    StartedVeltorine started =
        StartVeltorine(program.arguments(), [] { return std::make_unique<FormMainWindow>(); });
    if (started.exitCode)
        return *started.exitCode;
    const int code = program.run();
    started.app->setMainWindow(nullptr);
    return code;
}
