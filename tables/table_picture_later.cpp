// A table's picture promised to a layout and drawn when it is first shown. A long topic
// holds tables far below its first screen; drawing them all before that screen shows would
// keep the user waiting for pictures that may never be scrolled to.
#include "platform/yield.h"
#include "tables/table_picture.h"
#include "tables/table_rec.h"

#include <map>

struct TableRec::PendingPicture
{
    TableRec table;              // a copy, its texts already substituted
    TablePictureSource document; // its own values, not the document's
    QByteArray inputs;           // what the picture is drawn from, as currentPicture notes it
    QImage drawn;
    bool isDrawn = false;

    QImage picture()
    {
        if (!isDrawn) {
            // Drawn inside a paint: nothing may run events in between.
            const platform::NoYieldScope noEvents;
            drawn = table.Image(document);
            isDrawn = true;
        }
        return drawn;
    }
};

void TableRec::adoptLaterPicture(const QByteArray &inputs)
{
    if (!m_pendingPicture || !m_pendingPicture->isDrawn || inputs.isEmpty() || m_pendingPicture->inputs != inputs)
        return;
    fPicture = m_pendingPicture->drawn;
    m_pictureInputs = inputs;
    m_pendingPicture.reset();
}

TableRec::LaterPicture TableRec::laterPicture(const TablePictureSource &document)
{
    QByteArray inputs = pictureInputs(document);
    adoptLaterPicture(inputs);
    if (!fPicture.isNull() && !inputs.isEmpty() && inputs == m_pictureInputs) {
        const QImage kept = fPicture;
        return {kept.size(), [kept] { return kept; }};
    }
    if (!m_pendingPicture || inputs.isEmpty() || m_pendingPicture->inputs != inputs) {
        auto pending = std::make_shared<PendingPicture>();
        TableRec &copy = pending->table;
        copy = *this;
        copy.m_pendingPicture.reset();
        copy.forgetPicture();
        std::map<std::int32_t, QImage> pictures;
        for (std::int32_t r = 1; r <= copy.rowsInUse(); ++r) {
            for (std::int32_t c = 1; c <= copy.cellsInUse(r); ++c) {
                if (copy.fRowColIsPicture(r, c)) {
                    const std::int32_t id = copy.fRowColImageID(r, c);
                    if (document.picture && !pictures.contains(id))
                        pictures.emplace(id, document.picture(id));
                } else if (document.parameterReplacement) {
                    document.parameterReplacement(copy.fRowColText(r, c));
                }
            }
        }
        pending->document.macintoshFont = document.macintoshFont;
        pending->document.macintoshSize = document.macintoshSize;
        if (document.picture)
            pending->document.picture = [pictures](std::int32_t id) {
                const auto it = pictures.find(id);
                return it == pictures.end() ? QImage() : it->second;
            };
        pending->inputs = std::move(inputs);
        m_pendingPicture = std::move(pending);
    }
    return {pictureSize(), [pending = m_pendingPicture] { return pending->picture(); }};
}
