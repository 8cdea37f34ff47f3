// A small document whose topic bodies, condition, link definitions, hot-spot list, cell
// references, conditional names and global link definitions come from the input, verified
// with every option on, deletions included.
#include "conditions/verifier.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_compare.h"

#include <QStringList>
#include <memory>

namespace {

// The input's fields, cut at each byte 1; a missing field is empty.
QString field(const QStringList &fields, int n)
{
    return n < fields.size() ? fields[n] : QString();
}

// Closed up means without a gap. In the global list each row up to the count needs words. A
// topic's list has no count, so its first empty words end it and nothing may follow: words in
// cells 1 and 3 with cell 2 empty fail at j = 3.
void checkClosedUp(const HelpDocument &doc)
{
    for (std::int32_t i = 1; i <= doc.fGlobalLinkCount; ++i) {
        if (doc.fGlobalLinksMatchingWord[i].isEmpty())
            fuzz::fail("an emptied global definition was left in the list");
    }
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
        bool ended = false;
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells; ++j) {
            const bool empty = doc.fTopicLinksMatchingWord[t][j].isEmpty();
            if (ended && !empty)
                fuzz::fail("a topic's link definitions were not closed up");
            ended = ended || empty;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    // Byte 1 parts the fields; byte 2 then parts the items within the list fields 5, 6 and 7.
    const QStringList fields = fuzz::utf8Of(data, size).split(QChar(1));

    auto doc = std::make_unique<HelpDocument>();
    EchoDocumentHost host;
    doc->fTopicCount = 2;
    doc->fTopicTitle[1] = QStringLiteral("Intro");
    doc->fTopicTitle[2] = field(fields, 0).left(40);
    // Field 2 lands inside the tag, ahead of its closing bracket, while field 1 is free text in
    // front of it.
    doc->fTopicBody[1] = field(fields, 1) + QStringLiteral("%$[Cap//1//1//////////////////////") + field(fields, 2) +
                         QStringLiteral("]");
    doc->fTopicBody[2] = field(fields, 3);
    doc->fTopicCondition[2] = field(fields, 4);
    // Both lists as the model holds them: a topic's list ends at its first empty words, and
    // the stored grid has no empty rows.
    const QStringList local = field(fields, 5).split(QChar(2));
    // Items pair up as words and title, the pair at j going to slot j / 2 + 1. Three items give
    // one pair: at j = 2 there is no fourth item, so the third is dropped.
    for (int j = 0; j + 1 < local.size() && j / 2 < HelpDocument::MaxTopicCells && !local[j].isEmpty(); j += 2) {
        doc->fTopicLinksMatchingWord[2][j / 2 + 1] = local[j];
        doc->fTopicLinksTopicTitle[2][j / 2 + 1] = local[j + 1];
    }
    const QStringList global = field(fields, 6).split(QChar(2));
    for (int j = 0; j + 1 < global.size() && doc->fGlobalLinkCount < 100; j += 2) {
        // Empty words are skipped here instead of ending the list, and the count rises only for a
        // stored pair, so the rows have no gaps.
        if (global[j].isEmpty())
            continue;
        const std::int32_t n = ++doc->fGlobalLinkCount;
        doc->fGlobalLinksMatchingWord[n] = global[j];
        doc->fGlobalLinksTopicTitle[n] = global[j + 1];
    }
    const QStringList conditionals = field(fields, 7).split(QChar(2));
    // Splitting an empty field still gives one empty item, so the count is at least 1 and a name
    // may be empty.
    for (int j = 0; j < conditionals.size() && j < HelpDocument::MaxConditionals; ++j) {
        doc->fConditionalName[j + 1] = conditionals[j];
        doc->fConditionalCount = j + 1;
    }
    doc->fImageCount = 2;
    doc->fImagePixelString[1] = QStringLiteral("FF");
    doc->fImageLoading[1] = true;
    doc->fImagePixelString[2] = QStringLiteral("FF");
    doc->fActionCount = 2;
    doc->fActionTitle[1] = QStringLiteral("Run");
    doc->fActionMacOSXAction[1] = 7;
    doc->fActionMacOSXEdit1[1] = field(fields, 8);
    doc->fTableCount = 3; // slot 3 holds no record
    for (std::int32_t t = 1; t <= 2; ++t) {
        doc->fTable[t] = std::make_unique<TableRec>();
        doc->fTable[t]->Init(t, 1, 1, 4);
    }
    const QString cells = field(fields, 9);
    doc->fTable[1]->fRowColumnCount[1] = 1;
    doc->fTable[1]->fRowColImageID(1, 1) = platform::leadingNumber(cells);
    // Without a comma indexOf gives -1 and the text is read from its start, so "7" sets both
    // numbers to 7, while "2,5" sets image 2 and action 5.
    doc->fTable[1]->fRowColActionID(1, 1) = platform::leadingNumber(cells.mid(cells.indexOf(u',') + 1));
    doc->fTable[1]->fRowColText(1, 1) = cells;

    const std::int32_t globalBefore = doc->fGlobalLinkCount;
    const VerifyOutcome outcome = VerifyDocument(*doc, VerifyOptions::all(true), host);
    if (outcome.report.isEmpty() ||
        (outcome.report != QLatin1String(kVerifySuccess) && !outcome.report.endsWith(QChar(13))))
        fuzz::fail("the report is neither the success line nor lines ended by CR");
    // Global definitions may be removed but not added. The other three counts must stay as set
    // above, since other records refer to these slots by number.
    if (doc->fGlobalLinkCount > globalBefore || doc->fTableCount != 3 || doc->fActionCount != 2 ||
        doc->fImageCount != 2)
        fuzz::fail("a count changed");
    checkClosedUp(*doc);
    // A second run finds everything unused already gone.
    const VerifyOutcome again = VerifyDocument(*doc, VerifyOptions::all(true), host);
    if (!again.topicsWithRemovedLinks.empty())
        fuzz::fail("a second run removed link definitions again");
    return 0;
}
