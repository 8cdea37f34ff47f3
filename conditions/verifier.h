#pragma once

#include "foundation/app_options.h"

#include <QString>
#include <cstdint>
#include <vector>

class DocumentHost;
class HelpDocument;

// What one verification run leaves besides the deletions it made in the model.
struct VerifyOutcome
{
    // One finding a line, each ended by CR; "SUCCESS.  No errors found" when there is none.
    QString report;
    // The topics that lost link definitions, in slot order: a page showing one of them must
    // load it again, or its next store brings them back.
    std::vector<std::int32_t> topicsWithRemovedLinks;
};

inline constexpr char kVerifySuccess[] = "SUCCESS.  No errors found";

// Runs every check over the document with the options given. The host stores the global
// link grid and the edited topic first, and shows the global links again at the end when
// unused ones may have been deleted. The parameter file is read again when a parameter
// option is on. Unused items are deleted in the model as the Delete options ask; the
// document is neither marked as changed nor written. Deleted global link definitions are
// closed up before the grid is reloaded, so every remaining one resolves at once.
VerifyOutcome VerifyDocument(HelpDocument &doc, const VerifyOptions &options, DocumentHost &host);
