// A help document file of any content merged as the included document into a fixed main
// document after its second topic, then written as the merge tool writes it and read back.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "fuzz/fuzz_support.h"
#include "platform/folder_item.h"
#include "tables/table_rec.h"
#include "tools/fusewick/include_reader.h"

#include <memory>
#include <optional>

namespace {

constexpr std::int32_t kMainTopics = 3;
constexpr std::int32_t kChosenRow = 1;

// New models for every input, made in the same storage (a model is megabytes).
std::optional<HelpDocument> &merged()
{
    static const auto storage = std::make_unique<std::optional<HelpDocument>>();
    return *storage;
}

std::optional<HelpDocument> &readBack()
{
    static const auto storage = std::make_unique<std::optional<HelpDocument>>();
    return *storage;
}

QString mainTitle(std::int32_t t) { return QStringLiteral("Main %1").arg(t); }

// A main document with a little of every kind the included one is numbered after.
void fillMain(HelpDocument &doc)
{
    doc.fTopicCount = kMainTopics;
    for (std::int32_t t = 1; t <= kMainTopics; ++t) {
        doc.fTopicTitle[t] = mainTitle(t);
        doc.fTopicBody[t] = QStringLiteral("%$[P//1] %A[Go//1] %T[1]");
    }
    doc.fGlobalLinkCount = 1;
    doc.fGlobalLinksMatchingWord[1] = QStringLiteral("help");
    doc.fGlobalLinksTopicTitle[1] = mainTitle(1);
    doc.fImageCount = 2;
    doc.fImageX[2] = doc.fImageY[2] = 1;
    doc.fImagePixelString[2] = QStringLiteral("FF0000");
    doc.fActionCount = 1;
    doc.fActionTitle[1] = QStringLiteral("Go");
    doc.fTableCount = 1;
    doc.fTable[1] = std::make_unique<TableRec>();
    doc.fTable[1]->Init(1, 1, 1, 4);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The writer says so in a box when a text cannot be stored as it is.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString included = platform::FolderItem::fromPosixPath(fuzz::scratchPath(QStringLiteral("Included.vtrn"))).pathText();
    fuzz::writeInputFile(fuzz::scratchPath(QStringLiteral("Included.vtrn")), data, size);

    HelpDocument &doc = merged().emplace();
    fillMain(doc);
    const IncludeResult result = ReadIncludeFile(doc, included, kChosenRow);
    if (!result.merged())
        return 0;

    // Nothing of the main document moved or changed.
    const std::int32_t appended = doc.fTopicCount - kMainTopics;
    if (appended < 0 || doc.fTopicCount > HelpDocument::MaxTopics)
        fuzz::fail("topic count out of its range");
    for (std::int32_t t = 1; t <= kMainTopics; ++t) {
        const std::int32_t slot = t <= kChosenRow + 1 ? t : t + appended;
        if (doc.fTopicTitle[slot] != mainTitle(t) || doc.fTopicBody[slot] != QStringLiteral("%$[P//1] %A[Go//1] %T[1]"))
            fuzz::fail("a main topic moved or changed");
    }
    if (doc.fImagePixelString[2] != QStringLiteral("FF0000") || doc.fActionTitle[1] != QStringLiteral("Go")
        || !doc.fTable[1] || doc.fGlobalLinksTopicTitle[1] != mainTitle(1))
        fuzz::fail("a main picture, action, table or link changed");
    for (std::int32_t k = 2; k <= doc.fTableCount; ++k) {
        if (!doc.fTable[k])
            fuzz::fail("an appended table slot without a table");
    }

    // What the tool writes reads back whole.
    EchoDocumentHost host;
    const QString output = platform::FolderItem::fromPosixPath(fuzz::scratchPath(QStringLiteral("Merged.vtrn"))).pathText();
    doc.fHelpFileName = output;
    if (!doc.WriteHelpFile(host, HelpDocument::FileForm::Tool))
        fuzz::fail("the merged document was not written");
    HelpDocument &back = readBack().emplace();
    back.fHelpFileName = output;
    back.ReadHelpFile(host, HelpDocument::FileForm::Tool);
    if (back.beyondRanges())
        fuzz::fail("the merged document goes beyond the model's ranges");
    if (back.readFailed() || back.fTopicCount != doc.fTopicCount || back.fActionCount != doc.fActionCount
        || back.fTableCount != doc.fTableCount)
        fuzz::fail("the merged document does not read back");
    return 0;
}
