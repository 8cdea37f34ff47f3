// The part of a table's picture on view, as the table editor's preview needs it after every
// keystroke. The largest table takes far longer than a frame to lay out and paint whole; here
// each cell keeps its drawing steps while nothing it is drawn from changes, so an edit lays
// out only the cells it touched, and only the steps that reach the area are painted.
#include "platform/picture_recorder.h"
#include "platform/text_metrics.h"
#include "tables/picture_inputs.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include <unordered_map>

struct TableRec::KeptCellSteps
{
    struct Cell
    {
        QByteArray inputs;
        std::vector<platform::PictureRecorder::Step> steps;
    };
    std::unordered_map<std::int32_t, Cell> cells; // by row * 16 + cell
};

QImage TableRec::pictureArea(const TablePictureSource &document, const QRect &area)
{
    if (!m_keptCellSteps)
        m_keptCellSteps = std::make_shared<KeptCellSteps>();
    // Held here: a nested call may replace the record's while this one yields.
    const std::shared_ptr<KeptCellSteps> kept = m_keptCellSteps;
    return recordPicture(document, kept.get()).toImage(area);
}

void TableRec::drawKeptCell(platform::PictureRecorder &picture, const TablePictureSource &document,
                            KeptCellSteps &kept, std::int32_t row, std::int32_t col, std::int32_t top,
                            std::int32_t left, std::int32_t bottom, std::int32_t right) const
{
    PictureInputs in;
    in.add(std::int64_t(platform::textMetricsGeneration()));
    for (const std::int32_t edge : {top, left, bottom, right})
        in.add(edge);
    addCellInputs(in, document, row, col);
    QByteArray inputs = in.take();

    const std::int32_t key = row * 16 + col;
    if (const auto found = kept.cells.find(key); found != kept.cells.end() && found->second.inputs == inputs) {
        picture.appendSteps(found->second.steps);
        return;
    }
    // The cell's steps depend on nothing drawn before it but the fore colour it restores.
    platform::PictureRecorder cell(picture.width(), picture.height());
    cell.setForeColor(picture.foreColor());
    DrawCell(cell, document, row, col, top, left, bottom, right);
    picture.appendSteps(cell.steps());
    // Looked up again: the map may have changed while the cell was drawn.
    kept.cells[key] = KeptCellSteps::Cell{std::move(inputs), cell.steps()};
}
