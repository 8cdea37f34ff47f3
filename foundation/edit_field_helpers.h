#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class EditField;
}

// Helpers over multi-line edit fields and plain strings. Lines handed out here count from 1;
// the field's own line indices count from 0; character positions count from 1.
namespace GeneralLib {

// Prints the field's styled text page by page. The first confirmed page setup is kept in
// the preferences (PageSetup) and reused, without the page-setup dialog, by every later job.
void PrintMemo(platform::EditField &field);

// Makes the line that holds the selection start the field's top line, even when it shows.
void ScrollSelectionIntoView(platform::EditField &field);

// Display line n of the field without the one CR that ends it; a line the field wrapped
// keeps all its characters, so the lines joined give the text without its line breaks.
// "" outside 1 to the line count.
QString LineOfMemo(platform::EditField &field, std::int32_t n);

// Position (from 1) of the first character of the line with this index (from 0).
std::int32_t MyCharPosAtLineNum(platform::EditField &field, std::int32_t lineIndex);

// The characters of text from position, `length` of them, replaced by newText. A run
// reaching past the end takes the rest; a position below 1 counts as 1.
QString ReplaceStrInStr(const QString &text, std::int32_t position, const QString &newText,
                        std::int32_t length);

} // namespace GeneralLib
