// Probelark: plays a host application that drives the viewer, to try every channel by
// which a host reaches it.
#include "platform/program.h"
#include "tools/probelark/probelark.h"
#include "tools/probelark/probelark_app.h"

#include <cstdio>

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    ProbelarkApp app;
    Probelark window;
    app.setWindow(&window);
    if (!app.serveEvents(ProbelarkApp::TesterSignature()))
        std::fprintf(stderr, "probelark: the viewer's events cannot reach this copy: %s\n",
                     qPrintable(app.channelError()));
    window.open();
    const int code = program.run();
    app.setWindow(nullptr);
    return code;
}
