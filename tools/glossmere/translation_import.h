#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// Applies translation entries to a document in file order. A title entry (global link
// words, action, table, topic) finds the first record of its kind not found before whose
// text equals its source text, letter case ignored, and the entries after it go to that
// record: table cells row by row, a topic's links and keywords cell by cell. So repeated
// titles go to their records in file order, and a translation that happens to equal another
// record's title takes nothing from it. A title that finds no record drops its group. An
// empty translation leaves the original text.
class TranslationImport
{
public:
    explicit TranslationImport(HelpDocument &doc) : m_doc(doc) {}

    void apply(std::int32_t kind, const QString &sourceText, const QString &translation);

    // Title entries that found no record; their groups were not applied.
    std::int32_t unmatchedGroups() const { return m_unmatchedGroups; }

private:
    template <class TextOf, class Replace>
    std::int32_t find(std::vector<bool> &taken, std::int32_t count, const QString &sourceText, const QString &translation, TextOf textOf,
                      Replace replace);
    void applyAction(std::int32_t kind, const QString &translation);
    void applyTableCell(const QString &translation);
    void applyTopicCell(std::int32_t kind, const QString &translation);

    HelpDocument &m_doc;
    std::int32_t m_globalLink = 0;
    std::int32_t m_action = 0;
    std::int32_t m_table = 0;
    std::int32_t m_cellRow = 0;
    std::int32_t m_cellColumn = 0;
    std::int32_t m_topic = 0;
    std::int32_t m_linkColumn = 0;
    std::int32_t m_keywordColumn = 0;
    std::int32_t m_unmatchedGroups = 0;
    std::vector<bool> m_globalLinksFound, m_actionsFound, m_tablesFound, m_topicsFound;
};
