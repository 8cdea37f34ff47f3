/*
 * Prints an edit field and reads or changes text by lines and character positions. LineOfMemo cuts
 * its lines from the field's whole text, with MyCharPosAtLineNum giving their starts and the local
 * helpers their ends. PrintMemo reads and may set the page setup in the shared preferences.
 */
#include "foundation/edit_field_helpers.h"

#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/write_refusal.h"
#include "platform/edit_field.h"
#include "platform/printing.h"
#include "platform/yield.h"

#include <algorithm>

namespace GeneralLib {

namespace {

// Characters `first` to `last` of text, both counted from 1.
QString charsFromTo(const QString &text, qsizetype first, qsizetype last)
{
    first = std::max<qsizetype>(first, 1);
    if (last < first)
        return {};
    return text.mid(first - 1, last - first + 1);
}

// Where a line that the next line starts at p ends: before p, and before the CR ending it.
qsizetype lineEndBefore(const QString &text, qsizetype p)
{
    // For "ab", CR, "cd" the next line starts at 4, end is 3 and holds the CR, so 2 is returned.
    // For a wrapped "abcd" whose next line starts at 3, end stays 2.
    const qsizetype end = p - 1;
    if (end >= 1 && end <= text.size() && text.mid(end - 1, 1) == ViewConst::gCR)
        return end - 1;
    return end;
}

} // namespace

void PrintMemo(platform::EditField &field)
{
    platform::PrinterSetup setup;
    QString &pageSetup = AppString::gAppOptions.PageSetup;
    if (!pageSetup.isEmpty()) {
        setup.setSetupString(pageSetup);
    } else {
        // A cancelled dialog returns before the setup is stored, so the next job asks again.
        if (!setup.pageSetupDialog())
            return;
        pageSetup = setup.setupString();
    }
    const std::int32_t pageWidth = setup.printableWidth() - 36;
    const std::int32_t pageHeight = setup.printableHeight() - 36;

    const auto graphics = platform::showPrinterDialog(setup, platform::Copies::ByPrinter, PoseWriteFailure);
    if (!graphics)
        return;
    platform::StyledTextPrinter printer(field, *graphics, pageWidth - 48);
    while (!printer.eof()) {
        printer.drawBlock(36, 36, pageHeight - 48);
        // A new page starts only while text is left, so the job does not end with an empty sheet.
        if (!printer.eof())
            graphics->nextPage();
        platform::yield();
    }
}

void ScrollSelectionIntoView(platform::EditField &field)
{
    field.setScrollPosition(field.lineNumAtCharPos(field.selStart()));
}

QString LineOfMemo(platform::EditField &field, std::int32_t n)
{
    const QString text = field.text();
    const std::int32_t lineCount = field.lineNumAtCharPos(int(text.size())) + 1;
    if (n < 1 || n > lineCount)
        return {};
    if (n == 1 && lineCount == 1)
        return text;
    if (n == 1)
        return charsFromTo(text, 1, lineEndBefore(text, MyCharPosAtLineNum(field, 1)));
    // Index n - 1 is line n itself and index n, used below, the line after it; the last line has
    // none and runs to the end of the text.
    const qsizetype start = MyCharPosAtLineNum(field, n - 1);
    if (n == lineCount)
        return charsFromTo(text, start, text.size());
    return charsFromTo(text, start, lineEndBefore(text, MyCharPosAtLineNum(field, n)));
}

std::int32_t MyCharPosAtLineNum(platform::EditField &field, std::int32_t lineIndex)
{
    return field.charPosAtLineNum(lineIndex);
}

QString ReplaceStrInStr(const QString &text, std::int32_t position, const QString &newText,
                        std::int32_t length)
{
    // ("abcdef", 3, "X", 2) gives before 2 and after 4, hence "abXef". A position past the end is
    // clamped and appends newText; a negative length removes nothing.
    const qsizetype before = std::clamp<qsizetype>(qsizetype(position) - 1, 0, text.size());
    const qsizetype after = before + std::max<qsizetype>(length, 0);
    return text.left(before) + newText + (after < text.size() ? text.mid(after) : QString());
}

} // namespace GeneralLib
