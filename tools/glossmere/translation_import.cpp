/*
 * Writes translations into a help document held in memory, one entry per call of apply. A title
 * entry goes through find, which picks a record and leaves its index in a member; later entries of
 * the group use that index, together with running row and column counters, to find their target.
 * The object therefore carries state from call to call, and entries must arrive in file order on
 * one instance per import. Index 0 means that no record is selected, and dependent entries are
 * then skipped.
 */
#include "tools/glossmere/translation_import.h"

#include "document/help_document.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "tools/glossmere/translation_file.h"

using namespace TranslationFile;

// Returns the 1-based index of the first free record whose text equals the source text, or 0.
// textOf reads a record's title and replace overwrites it, which lets four kinds of record share
// one search.
template <class TextOf, class Replace>
std::int32_t TranslationImport::find(std::vector<bool> &taken, std::int32_t count, const QString &sourceText,
                                     const QString &translation, TextOf textOf, Replace replace)
{
    // Slot 0 stays unused so that flags and records share an index. The resize keeps the flags set
    // by earlier entries, and a negative count still gives one slot.
    taken.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (std::int32_t i = 1; i <= count; ++i) {
        // With two topics titled "Intro", the first entry takes record 1 and the second finds it
        // taken and gets record 2.
        const bool equal = !taken[std::size_t(i)] && platform::equalsIgnoringCase(textOf(i), sourceText);
        platform::yield();
        if (equal) {
            // Marked even when the translation is empty. Otherwise the next entry with the same
            // title would select this record again and its group would overwrite the wrong one.
            taken[std::size_t(i)] = true;
            if (!translation.isEmpty())
                replace(i);
            return i;
        }
    }
    // Counted once per title entry, whatever the number of entries that are dropped with it.
    ++m_unmatchedGroups;
    return 0;
}

void TranslationImport::apply(std::int32_t kind, const QString &sourceText, const QString &translation)
{
    HelpDocument &d = m_doc;
    switch (kind) {
    case ContentsTitle:
    case IndexTitle:
    case TypeSearchTextTitle:
        // The kind, 1 to 3, is also the number of the field to replace.
        if (!translation.isEmpty())
            d.fCustomTitles = ViewConst::SetNthField(d.fCustomTitles, gTitleSeparator, kind, translation);
        break;
    case GlobalMatchingWord:
        m_globalLink = find(
            m_globalLinksFound, d.fGlobalLinkCount, sourceText, translation, [&](std::int32_t i) { return d.fGlobalLinksMatchingWord[i]; },
            [&](std::int32_t i) { d.fGlobalLinksMatchingWord[i] = translation; });
        break;
    case GlobalTopicTitle:
        if (m_globalLink > 0 && !translation.isEmpty())
            d.fGlobalLinksTopicTitle[m_globalLink] = translation;
        break;
    case ActionTitle:
        m_action = find(
            m_actionsFound, d.fActionCount, sourceText, translation, [&](std::int32_t i) { return d.fActionTitle[i]; },
            [&](std::int32_t i) { d.fActionTitle[i] = translation; });
        break;
    case TableTitle: {
        // A slot without a record reads as an empty title, just as the export writes it, so its
        // entry finds a match and is not reported. The replacement has to test for the record
        // again.
        const auto title = [&](std::int32_t i) { return d.fTable[i] ? d.fTable[i]->fTitle : QString(); };
        m_table = find(m_tablesFound, d.fTableCount, sourceText, translation, title, [&](std::int32_t i) {
            if (d.fTable[i])
                d.fTable[i]->fTitle = translation;
        });
        // Each table starts at its first cell; without the reset, cells would continue where the
        // previous table ended.
        m_cellRow = m_cellColumn = 1;
        break;
    }
    case TableCell:
        applyTableCell(translation);
        break;
    case TopicTitle:
        m_topic = find(
            m_topicsFound, d.fTopicCount, sourceText, translation, [&](std::int32_t i) { return d.fTopicTitle[i]; },
            [&](std::int32_t i) { d.fTopicTitle[i] = translation; });
        m_linkColumn = m_keywordColumn = 1;
        break;
    case TopicBody:
        if (m_topic > 0 && !translation.isEmpty())
            d.fTopicBody[m_topic] = translation;
        break;
    case TopicMatchingWord:
    case TopicTopicTitle:
    case TopicKeyword:
        applyTopicCell(kind, translation);
        break;
    default:
        // The eight action fields have consecutive kinds, so a range test replaces eight case
        // labels.
        if (kind >= ActionMacOSXEdit1 && kind <= ActionWindowsEdit4)
            applyAction(kind, translation);
        break;
    }
}

void TranslationImport::applyAction(std::int32_t kind, const QString &translation)
{
    if (m_action == 0 || translation.isEmpty())
        return;
    HelpDocument &d = m_doc;
    // Listed in the order of their kinds, as the kind is turned into an index: ActionWindowsEdit1
    // is 11, less 7 gives 4, the fifth entry.
    ActionSlots::Texts *const fields[] = {
        &d.fActionMacOSXEdit1,  &d.fActionMacOSXEdit2,  &d.fActionMacOSXEdit3,  &d.fActionMacOSXEdit4,
        &d.fActionWindowsEdit1, &d.fActionWindowsEdit2, &d.fActionWindowsEdit3, &d.fActionWindowsEdit4,
    };
    (*fields[kind - ActionMacOSXEdit1])[m_action] = translation;
}

// The cells of a table come in row order, each row with its own number of cells; a cell past
// the table's last row is dropped.
void TranslationImport::applyTableCell(const QString &translation)
{
    TableRec *const table = m_table > 0 ? m_doc.fTable[m_table].get() : nullptr;
    // Has to precede any use of m_cellRow as an index, since the row may have moved past the last
    // one after the previous cell.
    if (!table || m_cellRow > TableRec::MaxRows)
        return;
    if (!translation.isEmpty())
        table->fRowColText(m_cellRow, m_cellColumn) = translation;
    // Also done for an empty translation, because the position is known only by counting and a
    // skipped cell would shift all later ones.
    ++m_cellColumn;
    // With two cells in the row, the second one moves the column to 3, which exceeds 2, so the
    // next cell goes to column 1 of the following row.
    if (m_cellColumn > TableRec::MaxColumns || table->fRowColumnCount[m_cellRow] < m_cellColumn) {
        m_cellColumn = 1;
        ++m_cellRow;
    }
}

// A topic's links and keywords fill its cells from 1 on; entries past the last cell are
// dropped.
void TranslationImport::applyTopicCell(std::int32_t kind, const QString &translation)
{
    HelpDocument &d = m_doc;
    // Links and keywords count separately, so reading keywords does not move the link position.
    std::int32_t &column = kind == TopicKeyword ? m_keywordColumn : m_linkColumn;
    if (m_topic == 0 || column > HelpDocument::MaxTopicCells)
        return;
    if (!translation.isEmpty()) {
        auto &cells = kind == TopicKeyword          ? d.fTopicKeywords[m_topic]
                      : kind == TopicMatchingWord ? d.fTopicLinksMatchingWord[m_topic]
                                                    : d.fTopicLinksTopicTitle[m_topic];
        cells[column] = translation;
    }
    // A link is two entries sharing one cell number: the matching word leaves the column in place
    // and the topic title after it moves on. A keyword is complete by itself and moves its own
    // column at once.
    if (kind != TopicMatchingWord)
        ++column;
}
