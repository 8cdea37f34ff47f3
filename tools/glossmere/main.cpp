// Glossmere: exports the translatable texts of a help document to a translation file, and
// builds a translated copy of the document from a filled-in one.
#include "foundation/line_break.h"
#include "platform/program.h"
#include "tools/glossmere/glossmere.h"

int main(int argc, char **argv)
{
    platform::Program program(argc, argv);
    ViewConst::gCR = QStringLiteral("\r");
    Glossmere window;
    window.open();
    return program.run();
}
