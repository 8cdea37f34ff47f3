// A help document file of any content, read into a new model the way opening does; a document
// that reads is written as the viewer saves it and read again, and must come back the same.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_options.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "fuzz/fuzz_support.h"
#include "platform/folder_item.h"
#include "tables/table_rec.h"

#include <QFile>
#include <memory>
#include <optional>

namespace {

// A new model for every input, made in the same storage: the model is megabytes, and a fresh
// heap block each time would keep the address sanitizer busy recycling its quarantine.
std::optional<HelpDocument> &model(int which)
{
    static const auto storage = std::make_unique<std::optional<HelpDocument>[]>(2);
    return storage[which];
}

HelpDocument &readModel(int which, const QString &posix, EchoDocumentHost &host)
{
    HelpDocument &doc = model(which).emplace();
    doc.SetOpeningDefaults(host);
    doc.fHelpFileName = platform::FolderItem::fromPosixPath(posix).pathText();
    doc.InitHelpFile(host);
    doc.ReadHelpFile(host);
    return doc;
}

// The cells in use, as the writer counts them: up to the first empty one.
QStringList cellsOf(const HelpDocument::CellRow<QString> &cells)
{
    QStringList used;
    for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !cells[j].isEmpty(); ++j)
        used.append(cells[j]);
    return used;
}

void expectSame(bool same, const char *what)
{
    if (!same)
        fuzz::fail(what);
}

// What a user would miss: the topics with everything they hold, the links, the conditions,
// the tables and the document's settings.
void expectSameDocument(const HelpDocument &a, const HelpDocument &b)
{
    expectSame(a.fTopicCount == b.fTopicCount, "topic count");
    for (std::int32_t i = 1; i <= a.fTopicCount; ++i) {
        expectSame(a.fTopicTitle[i] == b.fTopicTitle[i], "topic title");
        expectSame(a.fTopicID[i] == b.fTopicID[i], "topic ID");
        expectSame(a.fTopicLevel[i] == b.fTopicLevel[i], "topic level");
        expectSame(a.fTopicExpanded[i] == b.fTopicExpanded[i], "topic expanded");
        expectSame(a.fTopicBody[i] == b.fTopicBody[i], "topic body");
        expectSame(a.fTopicCondition[i] == b.fTopicCondition[i], "topic condition");
        expectSame(cellsOf(a.fTopicKeywords[i]) == cellsOf(b.fTopicKeywords[i]), "topic keywords");
        const QStringList words = cellsOf(a.fTopicLinksMatchingWord[i]);
        expectSame(words == cellsOf(b.fTopicLinksMatchingWord[i]), "topic link words");
        for (std::int32_t j = 1; j <= words.size(); ++j)
            expectSame(a.fTopicLinksTopicTitle[i][j] == b.fTopicLinksTopicTitle[i][j], "topic link titles");
    }
    expectSame(a.fGlobalLinkCount == b.fGlobalLinkCount, "global link count");
    for (std::int32_t k = 1; k <= a.fGlobalLinkCount; ++k) {
        expectSame(a.fGlobalLinksMatchingWord[k] == b.fGlobalLinksMatchingWord[k], "global link word");
        expectSame(a.fGlobalLinksTopicTitle[k] == b.fGlobalLinksTopicTitle[k], "global link title");
    }
    expectSame(a.fConditionalCount == b.fConditionalCount, "conditional count");
    for (std::int32_t k = 1; k <= a.fConditionalCount; ++k) {
        expectSame(a.fConditionalName[k] == b.fConditionalName[k], "conditional name");
        expectSame(a.fConditionalState[k] == b.fConditionalState[k], "conditional state");
    }
    expectSame(a.fTableCount == b.fTableCount, "table count");
    // A slot without a record is written as a deleted table, which is what it stands for.
    const auto tableTitle = [](const HelpDocument &d, std::int32_t k) { return d.fTable[k] ? d.fTable[k]->fTitle : QString(); };
    for (std::int32_t k = 1; k <= a.fTableCount; ++k)
        expectSame(tableTitle(a, k) == tableTitle(b, k), "table title");
    expectSame(a.fReadOnly == b.fReadOnly, "read-only");
    expectSame(a.fCustomTitles == b.fCustomTitles, "custom titles");
    expectSame(a.fParameterFile == b.fParameterFile, "parameter file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A file that fails to read is reported in a box.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString posix = fuzz::scratchPath(QStringLiteral("Help.vtrn"));
    const QString written = fuzz::scratchPath(QStringLiteral("Written.vtrn"));
    fuzz::writeInputFile(posix, data, size);
    ViewConst::gCR = QStringLiteral("\r");
    AppString::gAppOptions = AppOptions{};

    EchoDocumentHost host;
    HelpDocument &doc = readModel(0, posix, host);
    if (doc.readFailed())
        return 0;

    // No copies of earlier versions pile up in the scratch folder.
    doc.fSaveRevisions = false;
    QFile::remove(written);
    doc.fHelpFileName = platform::FolderItem::fromPosixPath(written).pathText();
    if (!doc.WriteHelpFile(host, HelpDocument::FileForm::Viewer, HelpDocument::Failure::Silent))
        return 0;
    const HelpDocument &again = readModel(1, written, host);
    if (again.readFailed())
        fuzz::fail("a document the viewer wrote does not read");
    if (again.beyondRanges())
        fuzz::fail("a document the viewer wrote goes beyond the model's ranges");
    expectSameDocument(doc, again);
    return 0;
}
