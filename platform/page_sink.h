#pragma once

#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

namespace platform {

class Graphics;
class PrinterGraphics;
class ShapeGroup;

// One page of a printed book as shapes: the groups, in order, each shifted by its offset, on
// a page picture of `size`. The page is never made into a picture: on paper and in a PDF its
// texts stay texts.
struct PageDrawing
{
    struct Layer
    {
        std::shared_ptr<const ShapeGroup> shapes;
        QPoint offset;
    };
    QSize size;
    std::vector<Layer> layers;
};

// Paints the page in the sheet's top-left corner reduced to `drawn` (the page's own size at
// full scale); nothing lands outside the drawn size or the sheet.
void drawPageOn(Graphics &graphics, const PageDrawing &page, QSize drawn, QSize sheet);

// Where a print run puts its pages: it starts a page before every page but its first, and
// draws each page once.
class PageSink
{
public:
    virtual ~PageSink() = default;
    // The printable area, in the units the pages are laid out in.
    virtual QSize pageSize() const = 0;
    virtual void startPage() = 0;
    virtual void drawPage(const PageDrawing &page, QSize drawn) = 0;
};

// The pages go to an open print job; the job completes when the sink is destroyed.
class PrinterPageSink : public PageSink
{
public:
    PrinterPageSink(std::unique_ptr<PrinterGraphics> job, QSize printable);
    ~PrinterPageSink() override;

    QSize pageSize() const override { return m_printable; }
    void startPage() override;
    void drawPage(const PageDrawing &page, QSize drawn) override;

private:
    std::unique_ptr<PrinterGraphics> m_job;
    QSize m_printable;
};

} // namespace platform
