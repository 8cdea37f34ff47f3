#pragma once

#include <QSize>
#include <cstdint>
#include <vector>

namespace platform {
class Graphics;
class ShapeGroup;
} // namespace platform

// One printed sheet of a topic: the topic from `top` to `top` + the page height.
struct TopicSlice
{
    std::int32_t page = 1;
    std::int32_t top = 0;
    bool operator==(const TopicSlice &) const = default;
};

// The topic's pages: its height cut into page heights, one page for an empty topic, and no
// page that would hold nothing below a topic that fills its last page exactly.
std::int32_t TopicPageCount(std::int32_t topicHeight, std::int32_t pageHeight);

// The sheets of a job, in printing order: pages first..last (cut to the topic's pages) once
// for each copy.
std::vector<TopicSlice> TopicSlices(std::int32_t topicHeight, std::int32_t pageHeight, std::int32_t firstPage,
                                    std::int32_t lastPage, std::int32_t copies);

// Draws the slice of the topic's shapes on a sheet of that size: the topic moved up by the
// slice's top, and nothing outside the sheet.
void DrawTopicSlice(platform::Graphics &graphics, const platform::ShapeGroup &topic, const TopicSlice &slice, QSize sheet);
