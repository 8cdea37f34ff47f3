#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class DocumentHost;
class HelpDocument;

// The General page's grid of the global link definitions: rows 0 to 2499, column 0 the
// matching words, column 1 the target. While the General page shows it is the working copy
// of the definitions. The main window's list control is one; PlainGlobalLinkGrid is the one
// without a window.
class GlobalLinkGrid
{
public:
    static constexpr std::int32_t Rows = 2500;
    static constexpr std::int32_t MatchingWords = 0;
    static constexpr std::int32_t TopicTitle = 1;

    virtual ~GlobalLinkGrid() = default;
    virtual QString cell(std::int32_t row, std::int32_t column) const = 0;
    virtual void setCell(std::int32_t row, std::int32_t column, const QString &text) = 0;
};

// Cells outside the grid read as empty and ignore what is set.
class PlainGlobalLinkGrid : public GlobalLinkGrid
{
public:
    PlainGlobalLinkGrid() : m_cells(std::size_t(Rows) * 2) {}
    QString cell(std::int32_t row, std::int32_t column) const override;
    void setCell(std::int32_t row, std::int32_t column, const QString &text) override;

private:
    static bool inGrid(std::int32_t row, std::int32_t column)
    {
        return row >= 0 && row < Rows && (column == MatchingWords || column == TopicTitle);
    }
    std::vector<QString> m_cells;
};

// The grid follows the model: definition i in row i - 1, every row after the last emptied.
void LoadGlobalTopicLinks(const HelpDocument &doc, GlobalLinkGrid &grid);
// The model follows the grid: the rows with matching words, in order, become definitions
// 1 to n; a row without words is dropped, whatever its target. Slots above n keep their texts.
void SaveGlobalTopicLinks(HelpDocument &doc, const GlobalLinkGrid &grid);

// A topic retitled from oldTitle (any letter case) to newTitle: every local and global
// definition and every Mac OS X and Windows "Topic" action that targets it follows. Targets
// in another document ("[File]Title") are left alone. The host refills its grid when a
// global definition changed.
void RenameTopicReferences(HelpDocument &doc, const QString &oldTitle, const QString &newTitle, DocumentHost &host);
