/*
 * Picks the font a document is shown in and converts titles to and from label text, where "&" is
 * doubled.
 */
#include "app/document_fonts.h"

#include "document/help_document.h"
#include "platform/fonts.h"
#include "platform/yield.h"

DocumentFont MacintoshFont(const HelpDocument &doc) { return {doc.fMacintoshFont, doc.fMacintoshSize}; }

QString DisplayedFamily(const DocumentFont &font) { return platform::displayedFamily(font.family); }

QString AmpersandAdd(const QString &s)
{
    if (!s.contains(u'&'))
        return s;
    QString result;
    result.reserve(s.size() + s.count(u'&'));
    for (QChar c : s) {
        result += c;
        if (c == u'&')
            result += c;
        platform::yield();
    }
    return result;
}

QString AmpersandOut(const QString &s)
{
    if (!s.contains(u'&'))
        return s;
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        result += s[i];
        // Skips the second "&" of a pair, so "A&&B" gives "A&B"; a lone one loses its neighbour,
        // "A&B" giving "A&". After a final "&" the loop just ends.
        if (s[i] == u'&')
            ++i;
        platform::yield();
    }
    return result;
}
