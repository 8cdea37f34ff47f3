#pragma once

#include "platform/page_sink.h"

#include <QSize>
#include <vector>

namespace platform {

// A page sink that remembers every step, in order, in a record that outlives the sink.
class RecordingPageSink : public PageSink
{
public:
    struct Step
    {
        bool newPage = false; // a startPage, else a drawn page
        PageDrawing page;
        QSize drawn;
    };
    struct Record
    {
        std::vector<Step> steps;
        // The drawn pages alone, in order.
        std::vector<const Step *> pages() const;
        int newPages() const;
    };

    RecordingPageSink(Record &record, QSize printable) : m_record(record), m_printable(printable) {}

    QSize pageSize() const override { return m_printable; }
    void startPage() override { m_record.steps.push_back({true, {}, {}}); }
    void drawPage(const PageDrawing &page, QSize drawn) override { m_record.steps.push_back({false, page, drawn}); }

private:
    Record &m_record;
    QSize m_printable;
};

} // namespace platform
