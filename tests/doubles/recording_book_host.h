#pragma once

#include "find_print/book_host.h"
#include "platform/vector_shapes.h"
#include "tests/doubles/recording_page_sink.h"

#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class HelpDocument;

// The book host without a window: each request is a line ("showBookTopic 3"), in order. The
// printer is a recording sink of pageSize over `pages`, or none when printerCancelled. A topic
// is one string shape of its title on a picture of the laid-out area, taller where
// topicHeights gives the slot a height.
class RecordingBookHost : public BookHost
{
public:
    explicit RecordingBookHost(HelpDocument &doc) : m_doc(doc) {}

    HelpDocument &bookDocument() override { return m_doc; }
    std::unique_ptr<platform::PageSink> openBookPrinter() override
    {
        requests.push_back(QStringLiteral("openBookPrinter"));
        if (printerCancelled)
            return nullptr;
        return std::make_unique<platform::RecordingPageSink>(pages, pageSize);
    }
    void beginBookLayout(QSize area) override
    {
        m_area = area;
        requests.push_back(QStringLiteral("beginBookLayout %1x%2").arg(area.width()).arg(area.height()));
    }
    BookTopic showBookTopic(std::int32_t slot) override
    {
        requests.push_back(QStringLiteral("showBookTopic %1").arg(slot));
        auto shapes = std::make_shared<platform::ShapeGroup>();
        auto title = std::make_shared<platform::StringShape>();
        title->text = QStringLiteral("topic %1").arg(slot);
        shapes->append(title);
        const auto height = topicHeights.find(slot);
        const int laidOut = height == topicHeights.end() ? 0 : height->second;
        return {shapes, QSize(m_area.width(), std::max(m_area.height(), laidOut))};
    }
    void endBookLayout() override { requests.push_back(QStringLiteral("endBookLayout")); }

    QSize pageSize{576, 734};
    bool printerCancelled = false;
    std::map<std::int32_t, std::int32_t> topicHeights;
    platform::RecordingPageSink::Record pages;
    std::vector<QString> requests;

private:
    HelpDocument &m_doc;
    QSize m_area;
};
