#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// The text font of an open document. This program shows every document in its Macintosh
// font and size; the Windows and Linux pairs are only kept for the file.
struct DocumentFont
{
    QString family;
    std::int32_t size = 0;
};

DocumentFont MacintoshFont(const HelpDocument &doc);

// The installed family a document font is drawn in. A family that is not installed here
// falls back to the one the toolkit substitutes; the document keeps the name it stores, so
// writing it back loses nothing.
QString DisplayedFamily(const DocumentFont &font);

// A title as a label holds it: every "&" doubled, so the label shows it unchanged.
QString AmpersandAdd(const QString &s);
// The title a label holds: each "&" keeps itself and drops the character after it.
QString AmpersandOut(const QString &s);
