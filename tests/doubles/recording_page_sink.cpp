/*
 * Sorts a finished record's steps into drawn pages and page starts.
 */
#include "tests/doubles/recording_page_sink.h"

#include <algorithm>

namespace platform {

std::vector<const RecordingPageSink::Step *> RecordingPageSink::Record::pages() const
{
    // The pointers aim into steps, so recording another step may move the elements and leave them
    // dangling.
    std::vector<const Step *> drawnPages;
    for (const Step &step : steps) {
        if (!step.newPage)
            drawnPages.push_back(&step);
    }
    return drawnPages;
}

int RecordingPageSink::Record::newPages() const
{
    return int(std::count_if(steps.begin(), steps.end(), [](const Step &s) { return s.newPage; }));
}

} // namespace platform
