#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// One hot spot of a picture: a rectangle in the picture's own pixels, measured from its
// top-left corner, and the 1-based number of the action a click on it runs.
struct Hotspot
{
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::int32_t action = 0;

    // Only a number from 1 to the document's action count names an action.
    bool refersToAction(std::int32_t actionCount) const { return action >= 1 && action <= actionCount; }

    bool operator==(const Hotspot &) const = default;
};

// The hot-spot list of an image tag: records "top,left,bottom,right,action" joined by "|";
// the empty text is the empty list. Every reader reads it the same way: a missing field is
// empty, and a field is the number its text begins with (0 when none), fraction dropped.
namespace HotspotList {

// Reads the records one at a time, without holding them all: a list comes from a topic
// body, which may be as long as the file allows.
class Reader
{
public:
    explicit Reader(const QString &list);
    // The next record; false when there is none left.
    bool next(Hotspot &record);

private:
    QString m_list;
    qsizetype m_at = 0;
    bool m_done = false;
};

std::vector<Hotspot> read(const QString &list);

// Whole decimal numbers, no blanks, in the order given.
QString write(const std::vector<Hotspot> &records);

} // namespace HotspotList
