#pragma once

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "platform/safe_file_write.h"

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

// How a job that prints into a file tells that the file could not be written: the result of
// the safe write and the file's POSIX path. A file already there is then as it was.
using PrintFileFailure = std::function<void(SafeWriteResult result, const QString &posixPath)>;

// An open print job. Drawing is in points from the top left of the printable area; the job
// is complete when the object is destroyed. A job printing into a file writes it as every
// saved file is written (safe_file_write.h): into a new file beside it, which replaces it only
// once the job is complete; a job that drew nothing leaves it alone.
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
    friend std::unique_ptr<PrinterGraphics> showPrinterDialog(const PrinterSetup &setup, Copies copies,
                                                              const PrintFileFailure &failure);
    PrinterGraphics(std::unique_ptr<QPrinter> printer, const PrintFileFailure &failure);
    // Points the printer at a new file beside the one it would print into, when it prints
    // into one; false, with the failure told, when that file may not or cannot be written.
    bool printIntoReplacement();
    bool begin();

    std::unique_ptr<QPrinter> m_printer;
    PrintFileFailure m_failure;
    QString m_outputPath;
    std::unique_ptr<FileReplacement> m_output;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<Graphics> m_graphics;
    bool m_startFailed = false;
    std::int32_t m_firstPage = 1;
    std::int32_t m_lastPage = 1;
    std::int32_t m_copies = 1;
};

// The printer dialog, with no parent window. Null when the user cancels or the job cannot
// start: a file chosen to print into that may not or cannot be written is told to `failure`
// at once, as is one that cannot be put in place when the job completes. A responder answers
// with the POSIX path of a PDF file to print into. With Copies::ByProgram the job's pages go
// to the printer once, and the program prints each copy itself (copies()).
std::unique_ptr<PrinterGraphics> showPrinterDialog(const PrinterSetup &setup, Copies copies,
                                                   const PrintFileFailure &failure);

// The page setup kept in `pageSetup`, then the printer dialog with it: an empty text asks
// the page-setup dialog first and keeps its confirmed choice there; a kept one goes straight
// to the printer dialog. `setup` holds the layout the job prints with. Null when either
// dialog was cancelled or the job cannot start.
std::unique_ptr<PrinterGraphics> showPrinterDialog(PrinterSetup &setup, QString &pageSetup, Copies copies,
                                                   const PrintFileFailure &failure);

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
