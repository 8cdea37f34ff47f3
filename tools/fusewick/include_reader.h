#pragma once

#include "tools/fusewick/include_result.h"

#include <QString>
#include <cstdint>

class HelpDocument;

// Appends the help document at `path` to the model, which holds the main document: the
// global links whose matching word is new, the pictures under numbers after the main
// document's, the topics, actions and tables in the slots after the main document's. Nothing
// else of it is taken; the main document's settings, conditionals and custom tags stay, and
// nothing of the main document moves or changes. The appended topics and tables then have
// their references offset, and the appended topics move behind the main topic of the chosen
// pop-up row (ReorderTopics).
//
// Items take their slot from their position among all children of their list, as the
// viewer reads them; a list's Count larger than the list is cut to it, a picture numbered 0
// or below or past the last picture slot is left out, and a table place that holds no table
// becomes a free table slot; each is counted in the result. A kind that would not fit in the
// model stops the reading at once and is named in the result, as is a file that is no
// complete help document, and a file beyond the model's ranges has what it holds beyond them
// in the result: the model is then no merged document and must not be written.
IncludeResult ReadIncludeFile(HelpDocument &doc, const QString &path, std::int32_t chosenRow);
