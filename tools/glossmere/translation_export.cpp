/*
 * Turns a help document into the text of a translation file without changing the document.
 * TranslationFileText walks the records in a fixed order and passes each text, with the key of its
 * kind, to a TranslationWriter that collects everything in one string. The order within a group is
 * part of the format: on import the title entry selects the record, and the cells, links and
 * keywords after it are placed by counting. Each group has to begin with its title and end with
 * one separator.
 */
#include "tools/glossmere/translation_export.h"

#include "document/help_document.h"
#include "foundation/text_helpers.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "tools/glossmere/translation_file.h"

namespace {

using namespace TranslationFile;

// Field n of the custom titles; empty when the text has fewer fields.
QString titleField(const QString &titles, std::int32_t n)
{
    // Fields count from 1 while the list counts from 0. Titles "A$|~B" give "A" for 1, "B" for 2
    // and an empty text for 3.
    const QStringList fields = titles.split(gTitleSeparator);
    return n <= fields.size() ? fields[n - 1] : QString();
}

QString key(std::int32_t kind) { return gMarker + keyName(kind); }

} // namespace

TranslationWriter::TranslationWriter(bool defaultStrings) : m_defaultStrings(defaultStrings)
{
    m_report = gHeader + gLineBreak + gLineBreak;
}

void TranslationWriter::Append(const QString &key, const QString &text)
{
    // Key "%%TopicTitle" and text "Setup" give the line "%%TopicTitle:Setup" and then
    // "%%Translation:", followed by "Setup" again if default strings are on. Left empty, the
    // translation makes the import keep the original text.
    m_report += key + QLatin1Char(':') + text + gLineBreak + gTranslationMarker;
    if (m_defaultStrings)
        m_report += text;
    m_report += gLineBreak;
}

void TranslationWriter::AppendBlank() { m_report += gSeparator + gLineBreak; }

QString TranslationFileText(const HelpDocument &d, bool defaultStrings)
{
    TranslationWriter out(defaultStrings);
    // The first three kinds double as the field numbers of the custom titles, so n serves for both
    // the key and the field.
    for (std::int32_t n = ContentsTitle; n <= TypeSearchTextTitle; ++n)
        out.Append(key(n), titleField(d.fCustomTitles, n));
    out.AppendBlank();

    for (std::int32_t i = 1; i <= d.fGlobalLinkCount; ++i) {
        out.Append(key(GlobalMatchingWord), d.fGlobalLinksMatchingWord[i]);
        out.Append(key(GlobalTopicTitle), d.fGlobalLinksTopicTitle[i]);
        platform::yield();
    }
    // Without links a second "%%---" would directly follow the one closing the titles, and the
    // reader ends the file at such a separator.
    if (d.fGlobalLinkCount > 0)
        out.AppendBlank();

    for (std::int32_t i = 1; i <= d.fActionCount; ++i) {
        out.Append(key(ActionTitle), d.fActionTitle[i]);
        const QString macOSX[] = {d.fActionMacOSXEdit1[i], d.fActionMacOSXEdit2[i], d.fActionMacOSXEdit3[i],
                                  d.fActionMacOSXEdit4[i]};
        const QString windows[] = {d.fActionWindowsEdit1[i], d.fActionWindowsEdit2[i], d.fActionWindowsEdit3[i],
                                   d.fActionWindowsEdit4[i]};
        // The four kinds of a platform are numbered consecutively, so the first kind plus f gives
        // the key of field f. Reordering the enum would mislabel these entries.
        for (std::int32_t f = 0; f < 4; ++f)
            out.Append(key(ActionMacOSXEdit1 + f), macOSX[f]);
        for (std::int32_t f = 0; f < 4; ++f)
            out.Append(key(ActionWindowsEdit1 + f), windows[f]);
        out.AppendBlank();
        platform::yield();
    }

    for (std::int32_t i = 1; i <= d.fTableCount; ++i) {
        // The reader gives every table slot up to the count a record; a slot without one
        // is written as an empty table, and so it is exported.
        if (const TableRec *t = d.fTable[i].get()) {
            out.Append(key(TableTitle), t->fTitle);
            for (std::int32_t r = 1; r <= t->rowsInUse(); ++r) {
                for (std::int32_t c = 1; c <= t->cellsInUse(r); ++c) {
                    out.Append(key(TableCell), t->fRowColText(r, c));
                    platform::yield();
                }
                platform::yield();
            }
        } else {
            // The empty title keeps an entry between two separators, and on import it matches the
            // slot without a record, whose title also counts as empty.
            out.Append(key(TableTitle), QString());
        }
        out.AppendBlank();
        platform::yield();
    }

    for (std::int32_t i = 1; i <= d.fTopicCount; ++i) {
        out.Append(key(TopicTitle), d.fTopicTitle[i]);
        out.Append(key(TopicBody), d.fTopicBody[i].text());
        // The first empty matching word ends the list, so a link behind a gap is not exported. The
        // bound is tested first, which keeps j from indexing past the last cell. The keyword loop
        // below works the same way.
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !d.fTopicLinksMatchingWord[i][j].isEmpty(); ++j) {
            out.Append(key(TopicMatchingWord), d.fTopicLinksMatchingWord[i][j]);
            out.Append(key(TopicTopicTitle), d.fTopicLinksTopicTitle[i][j]);
            platform::yield();
        }
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !d.fTopicKeywords[i][j].isEmpty(); ++j) {
            out.Append(key(TopicKeyword), d.fTopicKeywords[i][j]);
            platform::yield();
        }
        out.AppendBlank();
        platform::yield();
    }
    return out.fReport();
}
