#include "foundation/strings.h"

#include "foundation/app_string.h"
#include "foundation/line_break.h"

#include <array>

namespace Strings {

namespace {

// A short row has no body and is given back as its title alone; a long row is joined with
// the line break of the moment, so no row holds on to an old one.
struct Row
{
    std::int32_t id;
    const char *title;
    const char *body;
};

// Only the rows something in the program asks for.
constexpr std::array kRows{
    Row{2, "Undefined error message.", nullptr},
    Row{3, "INVALID PREFERENCES.",
        "The specified file does not contain valid preferences for this application.  "
        "Click OK to abort the application."},
    Row{142, "FILE NOT FOUND.  Unable to locate file: ", nullptr},
    Row{258, " replacements made.", nullptr},
    Row{263, "COMMAND FAILED.",
        "Make sure the file name and path is correct.  "
        "Try starting this program from the Macintosh desktop."},
    Row{332, "CANNOT MOVE TOPICS.", "You cannot move a topic subtree to a location within that subtree."},
    Row{335, "VOLUME NOT FOUND.", "This volume does not exist: "},
    Row{336, "FOLDER NOT FOUND.", "This folder does not exist: "},
    Row{337, "FILE ALREADY EXISTS.", "A file already exists at this path: "},
    Row{343, "INSUFFICIENT RAM.  Unable to process picture due to RAM shortage.", nullptr},
    Row{346, "CANNOT CREATE FILE.", "This file may currently be openned by another application: "},
};

} // namespace

QString MyGetString(std::int32_t id)
{
    for (const Row &row : kRows) {
        if (row.id != id)
            continue;
        if (!row.body)
            return QString::fromLatin1(row.title);
        return QString::fromLatin1(row.title) + ViewConst::gCR + ViewConst::gCR
            + QString::fromLatin1(row.body);
    }
    return AppString::MyAppString(id);
}

} // namespace Strings
