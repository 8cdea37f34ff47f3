#pragma once

#include "platform/page_sink.h"
#include "platform/vector_shapes.h"

#include <QSize>
#include <cstdint>
#include <memory>

class HelpDocument;

// A topic as the Contents page shows it, laid out whole: its shapes and the size of its page
// picture (the canvas's width; the larger of the canvas's and the topic's height).
struct BookTopic
{
    std::shared_ptr<const platform::ShapeGroup> shapes;
    QSize picture;
};

// What printing a book needs of the main window: the document, the printer, and the Contents
// page's topic view to lay each topic out at the page's size. The main window implements it;
// tests use RecordingBookHost (tests/doubles/).
class BookHost
{
public:
    virtual ~BookHost() = default;

    virtual HelpDocument &bookDocument() = 0;
    // The page setup kept in the preferences, then the printer dialog: the job's pages, or
    // null when a dialog was cancelled.
    virtual std::unique_ptr<platform::PageSink> openBookPrinter() = 0;
    // The window sized so that the Contents page's topic area is `area`, and turned to the
    // Contents page; its former size is kept for endBookLayout.
    virtual void beginBookLayout(QSize area) = 0;
    // The topic in that slot shown on the Contents page, as a click on its title shows it.
    virtual BookTopic showBookTopic(std::int32_t slot) = 0;
    // The General page at the former size, redrawn.
    virtual void endBookLayout() = 0;
};
