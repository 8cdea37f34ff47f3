#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;
class StrList;

// The checks of "$$Name$$" references that the verifier reports: references that no
// parameter defines, and parameters that no action uses. They read the document and the
// parameter table as they stand and keep no state of their own.

// The next reference token of text at or after the 1-based position pos: "$$", a name
// without blanks, "$$". True with token set and pos just behind its closing "$$". A token
// holding a blank is skipped (its closing "$$" opens nothing); a "$$" whose partner begins
// more than 200 characters later, or has none, ends the scan.
bool EachParameterReference(std::int32_t &pos, const QString &text, QString &token);

// Appends to list, unless an equal entry (exact) is there, "<token> in action titled '<title>'"
// (isAction) or "<token> in table titled '<title>'" for every token of text that no
// parameter defines; the application folder's token is never reported.
void TestParameters(const HelpDocument &doc, const QString &text, StrList &list, std::int32_t index, bool isAction);

// The entries of every titled action (Mac OS X fields before Windows ones, per the fields
// its kind uses), and of every cell of every titled table.
void UndefinedParameterUsedInAction(const HelpDocument &doc, StrList &list);
void UndefinedParameterUsedInTable(const HelpDocument &doc, StrList &list);

// True when a field that its kind uses, of a titled action, holds name anywhere, letter
// case ignored.
bool ParameterUsedInAction(const HelpDocument &doc, const QString &name);

// The fields (1..4) that a variant of this kind uses, as a bit set: bit k-1 for field k.
// macOSX chooses the Mac OS X variant, else the Windows one.
std::uint32_t ScannedActionFields(std::int32_t kind, bool macOSX);
