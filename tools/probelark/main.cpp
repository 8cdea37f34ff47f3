// Probelark: plays a host application that drives the viewer, to try every channel by
// which a host reaches it.
#include "foundation/line_break.h"
#include "platform/program.h"
#include "tools/probelark/probelark.h"
#include "tools/probelark/probelark_app.h"

#include <cstdio>

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    ViewConst::gCR = QStringLiteral("\r");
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
