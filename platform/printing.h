#pragma once

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"

class QPainter;
class QPrinter;
class QTextDocument;

namespace platform {

class EditField;

// A printer setup: the page layout a job prints with, and its text form. Units are points,
// which this program draws as pixels.
class PrinterSetup
{
public:
    PrinterSetup();

    // The layout as one text; setting a text this class did not write keeps the layout.
    QString setupString() const;
    void setSetupString(const QString &setup);

    const QPageLayout &pageLayout() const { return m_layout; }
    void setPageLayout(const QPageLayout &layout) { m_layout = layout; }

    // The printable area: the page inside its margins.
    std::int32_t printableWidth() const;
    std::int32_t printableHeight() const;

    // The page-setup dialog, with no parent window. True when the user confirmed; the
    // layout then holds the choice.
    bool pageSetupDialog();

private:
    QPageLayout m_layout;
};

enum class Copies { ByPrinter, ByProgram };

// An open print job. Drawing is in points from the top left of the printable area; the job
// is complete when the object is destroyed.
class PrinterGraphics
{
public:
    ~PrinterGraphics();
    PrinterGraphics(const PrinterGraphics &) = delete;
    PrinterGraphics &operator=(const PrinterGraphics &) = delete;

    QPainter &painter() { return *m_painter; }
    // The graphics of the sheet being printed. A job of Copies::ByProgram starts at the
    // first call, so a job that draws nothing prints no sheet; null when it cannot start.
    Graphics *sheetGraphics();
    void nextPage();

    // What the printer dialog asked for: the first and last page (1 and the largest number
    // when it asked for all) and the copies.
    std::int32_t firstPage() const { return m_firstPage; }
    std::int32_t lastPage() const { return m_lastPage; }
    std::int32_t copies() const { return m_copies; }

private:
    friend std::unique_ptr<PrinterGraphics> showPrinterDialog(const PrinterSetup &setup, Copies copies);
    PrinterGraphics(std::unique_ptr<QPrinter> printer);
    bool begin();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<Graphics> m_graphics;
    bool m_startFailed = false;
    std::int32_t m_firstPage = 1;
    std::int32_t m_lastPage = 1;
    std::int32_t m_copies = 1;
};

// The printer dialog, with no parent window. Null when the user cancels or the job cannot
// start. A responder answers with the POSIX path of a PDF file to print into. With
// Copies::ByProgram the job's pages go to the printer once, and the program prints each
// copy itself (copies()).
std::unique_ptr<PrinterGraphics> showPrinterDialog(const PrinterSetup &setup, Copies copies = Copies::ByPrinter);

// The page setup kept in `pageSetup`, then the printer dialog with it: an empty text asks
// the page-setup dialog first and keeps its confirmed choice there; a kept one goes straight
// to the printer dialog. `setup` holds the layout the job prints with. Null when either
// dialog was cancelled.
std::unique_ptr<PrinterGraphics> showPrinterDialog(PrinterSetup &setup, QString &pageSetup, Copies copies);

// Prints an edit field's styled text block by block: each block takes the whole lines that
// fit in its height, continuing where the last one ended, so no line is cut in two (a line
// taller than a block is the exception: it is drawn clipped to that block).
class StyledTextPrinter
{
public:
    StyledTextPrinter(const EditField &field, PrinterGraphics &graphics, int blockWidth);
    // The same on any painter (a picture, a widget).
    StyledTextPrinter(const EditField &field, QPainter &painter, int blockWidth);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter &) = delete;
    StyledTextPrinter &operator=(const StyledTextPrinter &) = delete;

    void drawBlock(int left, int top, int height);
    bool eof() const { return m_next >= m_lines.size(); }

private:
    struct LineBand
    {
        qreal top;
        qreal bottom;
    };

    QPainter &m_painter;
    std::unique_ptr<QTextDocument> m_document;
    std::vector<LineBand> m_lines;
    std::size_t m_next = 0;
};

} // namespace platform
