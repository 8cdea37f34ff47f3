#pragma once

#include "view/t_view.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;
class ViewHost;

// The document's topics as an indented outline, one row per listed topic with a book or
// page icon before its title. Two instances serve the main window: the contents tree lists
// the topics whose conditions hold and shows a selected topic; the Edit outline lists every
// topic and loads a selected one into the editor.
//
// A row holds only a topic index; titles, levels, expanded flags and condition states are
// read from the document whenever they are needed. The rows are the listed topics in
// document order: a topic is listed when its direct parent is expanded (or it has none) and
// it and all its ancestors show (fTopicState, which RebuildTree sets).
//
// Row r has its top at 8 + 20 (r - 1); a topic of level n is indented 16 n. Its icon is
// centred 16 pixels right of the indent, its title starts at 29, and a click between 8 and
// 24 (inclusive) opens or closes the row.
class TTreeView : public TView
{
public:
    enum class Kind { ContentsTree, EditOutline };

    static constexpr std::int32_t RowHeight = 20;
    static constexpr std::int32_t FirstRowTop = 8;
    static constexpr std::int32_t LevelIndent = 16;
    static constexpr std::int32_t SurfaceWidth = 500;

    TTreeView(HelpDocument &doc, ViewHost &host, Kind kind);

    void Init(platform::Canvas *canvas, platform::ScrollBar *scrollBar);
    void Draw() override;
    // New shapes, drawn when next painted or asked for: opening a document changes the tree
    // several times before it first shows. The canvas repaints only while the tree's page shows.
    void ForceRedraw() override;
    void prepareShapes() override;
    // The rows' shapes as the tree is now.
    const platform::ShapeGroup &shapes();
    // Centred at (x, y), unscaled, as the picture is.
    void PlotTinyIcon(std::int32_t x, std::int32_t y, QImage &picture) override;

    // A click at view coordinates: selects the row (a click below the last row selects the
    // last), opens or closes it in its zone, then shows or loads its topic.
    void MouseDown(std::int32_t x, std::int32_t y);
    void SetHighlighting(std::int32_t left, std::int32_t top, std::int32_t row);
    // Closing clears the expanded flags of the whole subtree and removes its rows; opening
    // sets the row's flag only, so its children come back without their own children.
    void CollapseRow(std::int32_t row);
    void ExpandRow(std::int32_t row);
    // Lists the topics anew; the contents tree evaluates every topic's condition first. The
    // selection is left as it was.
    void RebuildTree();
    void AdjustSize();
    // Selects the first row whose title equals title exactly, opening its parents first when
    // no row carries it yet. When no topic carries it exactly, the first topic equal to it
    // ignoring letter case is opened into view and selected. With none, the page is left
    // showing no topic.
    void SelectByTitle(const QString &title);
    void ScrollIntoView();
    // The level of the next topic after t that shows by its conditions; 0 after the last.
    std::int32_t LevelOfNextTopic(std::int32_t t);
    // The arrow keys (characters 28 to 31): up and down select by title, left closes and
    // right opens the selected row.
    void MoveByArrow(const QString &key);

    // The selected row, 1..fCount, 0 for none; the main window may set it to 0.
    std::int32_t fSelected = 0;
    // fList[r] is the topic of row r, for r = 1..fCount; entry 0 is not used.
    std::vector<std::int32_t> fList{0};
    std::int32_t fCount = 0;

private:
    bool isContentsTree() const { return m_kind == Kind::ContentsTree; }
    bool pageShows() const;
    std::int32_t rowTop(std::int32_t row) const { return FirstRowTop + RowHeight * (row - 1); }
    std::int32_t indentOf(std::int32_t t) const;
    QImage iconFor(std::int32_t t, std::int32_t levelOfNextTopic);
    // Every topic's parent (0 for none) and whether it and all its ancestors show
    // (IsParentState), found in one pass; entry t is topic t, entry 0 is not used.
    struct OutlineEntry
    {
        std::int32_t parent = 0;
        bool shows = false;
    };
    std::vector<OutlineEntry> outline() const;
    // The first topic whose title equals title exactly, letter case included; 0 for none.
    std::int32_t topicTitled(const QString &title) const;
    // The row's topic title; empty for a row that does not exist.
    QString titleOfRow(std::int32_t row) const;

    HelpDocument &m_doc;
    ViewHost &m_host;
    Kind m_kind;
    bool m_shapesStale = true;
};
