/*
 * Turns a page layout into text and back, runs the print dialogs, and paints pages and styled text
 * onto a print job. showPrinterDialog gives the setup's layout to a QPrinter and wraps it in a
 * PrinterGraphics, whose painter starts at once or on the first sheetGraphics call and ends in the
 * destructor. PDF output goes to a replacement file that is committed only there, so a job dropped
 * before it starts leaves the target as it was. StyledTextPrinter lays its text out once and then
 * draws it in successive blocks of whole lines.
 */
#include "platform/printing.h"

#include "platform/edit_field.h"
#include "platform/modal.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

// The setup string is "key=value" fields joined by ";", for example
// "size=A4;orientation=portrait;units=mm;margins=10,10,10,10;mode=standard".
// A size without a standard name is "size=custom;width=..;height=.." in points.

constexpr std::array<std::pair<QPageLayout::Unit, const char *>, 6> kUnits{{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pc"},
    {QPageLayout::Didot, "dd"},
    {QPageLayout::Cicero, "cc"},
}};

// QString::number writes a decimal point in every locale, so the commas between margins stay
// separators and parseNumber can read the value back.
QString number(qreal value) { return QString::number(value, 'g', 12); }

std::optional<qreal> parseNumber(const QString &text)
{
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return std::nullopt;
    return value;
}

std::optional<QPageSize> parsePageSize(const QString &name, const QString &width,
                                       const QString &height)
{
    if (name == QLatin1String("custom")) {
        const auto w = parseNumber(width);
        const auto h = parseNumber(height);
        if (!w || !h || *w <= 0 || *h <= 0)
            return std::nullopt;
        // ExactMatch keeps a size close to a standard one as it is: 594 by 842 points does not
        // become A4.
        return QPageSize(QSizeF(*w, *h), QPageSize::Point, QString(), QPageSize::ExactMatch);
    }
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId) == name)
            return QPageSize(sizeId);
    }
    return std::nullopt;
}

// Reads a whole setup or nothing. A missing field comes out as an empty string and fails its own
// test, except mode, which falls back to standard. Unknown keys are ignored, and a repeated key
// takes its last value.
std::optional<QPageLayout> parseLayout(const QString &setup)
{
    QHash<QString, QString> fields;
    for (const QString &field : setup.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = field.indexOf(u'=');
        // Refuses a field without "=" or with nothing before it. Empty fields were already
        // skipped, so a trailing ";" does no harm.
        if (eq <= 0)
            return std::nullopt;
        fields.insert(field.left(eq).trimmed(), field.mid(eq + 1).trimmed());
    }

    const auto size = parsePageSize(fields.value("size"), fields.value("width"),
                                    fields.value("height"));
    if (!size || !size->isValid())
        return std::nullopt;

    const QString orientationText = fields.value("orientation");
    if (orientationText != QLatin1String("portrait") && orientationText != QLatin1String("landscape"))
        return std::nullopt;
    const auto orientation = orientationText == QLatin1String("portrait") ? QPageLayout::Portrait
                                                                          : QPageLayout::Landscape;

    const QString unitText = fields.value("units");
    const auto unit = std::find_if(kUnits.begin(), kUnits.end(),
                                   [&](const auto &u) { return unitText == QLatin1String(u.second); });
    if (unit == kUnits.end())
        return std::nullopt;

    // The order is left, top, right, bottom, as QMarginsF takes them. The split keeps empty parts,
    // so "10,,10,10" passes the count and fails as a number.
    const QStringList marginTexts = fields.value("margins").split(u',');
    if (marginTexts.size() != 4)
        return std::nullopt;
    std::array<qreal, 4> margins{};
    for (int i = 0; i < 4; ++i) {
        const auto m = parseNumber(marginTexts[i]);
        if (!m || *m < 0)
            return std::nullopt;
        margins[std::size_t(i)] = *m;
    }

    const QString modeText = fields.value("mode", "standard");
    if (modeText != QLatin1String("standard") && modeText != QLatin1String("full"))
        return std::nullopt;

    QPageLayout layout(*size, orientation, QMarginsF(), unit->first);
    // Margins that leave no printable area are refused rather than clamped.
    if (!layout.setMargins(QMarginsF(margins[0], margins[1], margins[2], margins[3])))
        return std::nullopt;
    // Set after the margins: in full-page mode setMargins accepts any values, so the check above
    // would refuse nothing.
    layout.setMode(modeText == QLatin1String("full") ? QPageLayout::FullPageMode
                                                     : QPageLayout::StandardMode);
    if (!layout.isValid() || layout.paintRectPoints().isEmpty())
        return std::nullopt;
    return layout;
}

// Margins of 36 points are half an inch, so portrait A4, 595 points wide, leaves 595 - 72 = 523 to
// print on.
QPageLayout defaultLayout()
{
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

} // namespace

PrinterSetup::PrinterSetup() : m_layout(defaultLayout()) {}

QString PrinterSetup::setupString() const
{
    QStringList fields;
    const QPageSize size = m_layout.pageSize();
    // A custom size has no key that parsePageSize could look up, so its measures are written in
    // points, whatever unit the margins use.
    if (size.id() == QPageSize::Custom) {
        const QSizeF points = size.size(QPageSize::Point);
        fields << "size=custom" << "width=" + number(points.width())
               << "height=" + number(points.height());
    } else {
        fields << "size=" + QPageSize::key(size.id());
    }
    fields << QString("orientation=") +
                  (m_layout.orientation() == QPageLayout::Portrait ? "portrait" : "landscape");
    const auto unit = std::find_if(kUnits.begin(), kUnits.end(),
                                   [&](const auto &u) { return u.first == m_layout.units(); });
    fields << QString("units=") + (unit != kUnits.end() ? unit->second : "pt");
    // The margins follow the unit name just written: if that fell back to "pt", they are converted
    // to points as well.
    const QMarginsF m = unit != kUnits.end() ? m_layout.margins() : m_layout.margins(QPageLayout::Point);
    fields << "margins=" + QStringList{number(m.left()), number(m.top()), number(m.right()),
                                       number(m.bottom())}
                               .join(u',');
    fields << QString("mode=") + (m_layout.mode() == QPageLayout::FullPageMode ? "full" : "standard");
    return fields.join(u';');
}

void PrinterSetup::setSetupString(const QString &setup)
{
    // A string that cannot be read leaves the present layout in force, and the caller is not told.
    if (const auto layout = parseLayout(setup))
        m_layout = *layout;
}

// In points, the unit to which PrinterGraphics scales its painter. In full-page mode this is the
// whole page, margins included.
std::int32_t PrinterSetup::printableWidth() const { return m_layout.paintRectPoints().width(); }

std::int32_t PrinterSetup::printableHeight() const { return m_layout.paintRectPoints().height(); }

bool PrinterSetup::pageSetupDialog()
{
    ModalRun run(ModalRun::Kind::PageSetup, QStringLiteral("Page Setup"));
    return runPlatformDialog(run, [this](ModalRun &shown) {
        // A temporary printer carries the layout into the dialog and back; m_layout changes only
        // when the dialog is accepted.
        QPrinter printer;
        printer.setPageLayout(m_layout);
        QPageSetupDialog dialog(&printer);
        if (dialog.exec() == QDialog::Accepted) {
            m_layout = printer.pageLayout();
            shown.answer();
        }
    });
}

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer, const PrintFileFailure &failure)
    : m_printer(std::move(printer)), m_failure(failure)
{
}

PrinterGraphics::~PrinterGraphics()
{
    // Read before end(), which makes the painter inactive. A started job whose end() fails is
    // reported as NotWritten and not committed.
    const bool started = m_painter && m_painter->isActive();
    const bool ended = started && m_painter->end();
    if (!m_output || !started)
        return; // nothing drawn: the file is left as it was, and the new one goes
    const SafeWriteResult result = ended ? m_output->commit() : SafeWriteResult::NotWritten;
    if (result != SafeWriteResult::Written && m_failure)
        m_failure(result, m_outputPath);
}

// Redirects PDF output to a new file beside the job's bookkeeping of the chosen path, which
// failures are reported under. Other output passes through unchanged. It has to run before
// begin(), since a printer's file name cannot change while it prints.
bool PrinterGraphics::printIntoReplacement()
{
    if (m_printer->outputFormat() != QPrinter::PdfFormat || m_printer->outputFileName().isEmpty())
        return true;
    m_outputPath = QFileInfo(m_printer->outputFileName()).absoluteFilePath();
    m_output = std::make_unique<FileReplacement>(FolderItem::fromPosixPath(m_outputPath));
    if (const std::optional<SafeWriteResult> failure = m_output->failure()) {
        if (m_failure)
            m_failure(*failure, m_outputPath);
        return false;
    }
    m_printer->setOutputFileName(m_output->posixPath());
    return true;
}

// Starts the painter and scales it to points: at 1200 dots per inch, one point becomes 1200 / 72,
// about 16.7 dots.
bool PrinterGraphics::begin()
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        // Remembered so that sheetGraphics does not try again, which would report the same failure
        // for every page.
        m_startFailed = true;
        // The new file could not be opened to print into.
        if (m_output && m_failure)
            m_failure(SafeWriteResult::NotCreated, m_outputPath);
        return false;
    }
    // Points, as the page layout counts them.
    m_painter->scale(m_printer->logicalDpiX() / 72.0, m_printer->logicalDpiY() / 72.0);
    m_graphics = std::make_unique<Graphics>(*m_painter);
    return true;
}

Graphics *PrinterGraphics::sheetGraphics()
{
    // The job starts with the first request for graphics. After a failed start, this and later
    // calls return null.
    if (!m_graphics && !m_startFailed)
        begin();
    return m_graphics.get();
}

void PrinterGraphics::nextPage()
{
    // Before the start there is no sheet to leave, and begin() opens the first one itself, so an
    // early call adds no blank page.
    if (m_graphics)
        m_printer->newPage();
}

std::unique_ptr<PrinterGraphics> showPrinterDialog(const PrinterSetup &setup, Copies copies,
                                                   const PrintFileFailure &failure)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(setup.pageLayout());
    // runPlatformDialog can be answered without running the callback. This flag then tells whether
    // the page range, copies and output come from the printer or from the run.
    bool shownReal = false;
    ModalRun run(ModalRun::Kind::Print, QStringLiteral("Print"));
    const bool confirmed = runPlatformDialog(run, [&](ModalRun &shown) {
        shownReal = true;
        QPrintDialog dialog(printer.get());
        if (dialog.exec() == QDialog::Accepted)
            shown.answer();
    });
    if (!confirmed)
        return nullptr;
    int from = run.fromPage();
    int to = run.toPage();
    int copyCount = run.copies();
    if (shownReal) {
        from = printer->fromPage();
        to = printer->toPage();
        copyCount = printer->copyCount();
    } else {
        // An answer without a file would go to whatever printer is the default: refuse it.
        if (run.path().isEmpty())
            return nullptr;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(run.path());
        // Given again after the switch to PDF, so that the job has the setup's layout whatever the
        // change of format did to it.
        printer->setPageLayout(setup.pageLayout());
    }
    // The count was read above, before this reset. If the program draws 3 copies and the printer
    // also made 3, 9 would come out.
    if (copies == Copies::ByProgram)
        printer->setCopyCount(1);
    std::unique_ptr<PrinterGraphics> graphics(new PrinterGraphics(std::move(printer), failure));
    // The failure has already been reported to the callback, so the caller just gets null, as
    // after a cancelled dialog.
    if (!graphics->printIntoReplacement())
        return nullptr;
    // Zero stands for no limit: a range of 0 to 0 becomes page 1 up to the largest 32-bit number.
    graphics->m_firstPage = from > 0 ? from : 1;
    graphics->m_lastPage = to > 0 ? to : std::numeric_limits<std::int32_t>::max();
    graphics->m_copies = copies == Copies::ByProgram ? std::max(1, copyCount) : 1;
    // When the printer makes the copies the job starts here, and a failed start yields null.
    // Otherwise it waits for the first sheetGraphics call, so a run that draws nothing starts no
    // job.
    if (copies == Copies::ByPrinter && !graphics->begin())
        return nullptr;
    return graphics;
}

std::unique_ptr<PrinterGraphics> showPrinterDialog(PrinterSetup &setup, QString &pageSetup, Copies copies,
                                                   const PrintFileFailure &failure)
{
    // An empty string brings up the page setup dialog and receives its result, so the next call
    // with the same string skips that dialog. Cancelling leaves the string empty and prints
    // nothing.
    if (pageSetup.isEmpty()) {
        if (!setup.pageSetupDialog())
            return nullptr;
        pageSetup = setup.setupString();
    } else {
        setup.setSetupString(pageSetup);
    }
    return showPrinterDialog(setup, copies, failure);
}

StyledTextPrinter::StyledTextPrinter(const EditField &field, PrinterGraphics &graphics, int blockWidth)
    : StyledTextPrinter(field, graphics.painter(), blockWidth)
{
}

StyledTextPrinter::StyledTextPrinter(const EditField &field, QPainter &painter, int blockWidth)
    : m_painter(painter)
{
    if (QTextDocument *source = field.document()) {
        // A copy, because the margin and text width set below would otherwise change the field's
        // own document.
        m_document.reset(source->clone());
    } else {
        m_document = std::make_unique<QTextDocument>();
        QFont font(field.textFont());
        if (field.textSize() > 0)
            font.setPixelSize(field.textSize());
        font.setBold(field.bold());
        font.setItalic(field.italic());
        font.setUnderline(field.underline());
        m_document->setDefaultFont(font);
        m_document->setPlainText(field.text());
    }
    // With no margin the text starts at the block's own edge. The width is at least 1, as a
    // negative one would turn wrapping off.
    m_document->setDocumentMargin(0);
    m_document->setTextWidth(std::max(1, blockWidth));

    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // Line positions count from their block, so the block's top is added: a line at 15
            // with height 15 in a block at 40 is kept as 55 to 70.
            m_lines.push_back({box.top() + line.y(), box.top() + line.y() + line.height()});
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::drawBlock(int left, int top, int height)
{
    if (eof())
        return;
    // Takes as many whole lines as fit: with lines of 15 and a height of 40, two lines end at 30
    // and a third would end at 45, so it waits for the next call.
    const qreal start = m_lines[m_next].top;
    std::size_t end = m_next;
    while (end < m_lines.size() && m_lines[end].bottom - start <= height)
        ++end;
    // A line taller than the block is drawn whole: the block must always move on.
    if (end == m_next)
        ++end;
    const qreal bottom = m_lines[end - 1].bottom;

    // Wide enough for glyphs that lean past the text width; the height is what matters.
    const qreal width = m_document->textWidth();
    // The clip's top and bottom keep out the lines of neighbouring blocks. For a text width of 200
    // it runs from -200 to 400.
    const QRectF clip(-width, start, 3 * width, bottom - start);
    m_painter.save();
    // Moves the first line of the block to top: with start 30 and top 100, the document shifts
    // down by 70.
    m_painter.translate(left, top - start);
    m_document->drawContents(&m_painter, clip);
    m_painter.restore();
    m_next = end;
}

} // namespace platform
