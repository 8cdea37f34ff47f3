// A translation file of any content, read entry by entry and applied to a small document
// the way the import applies it.
#include "document/help_document.h"
#include "fuzz/fuzz_support.h"
#include "tables/table_rec.h"
#include "tools/glossmere/translation_import.h"
#include "tools/glossmere/translation_reader.h"

#include <memory>
#include <optional>

namespace {

// A new model for every input, made in the same storage (the model is megabytes).
std::optional<HelpDocument> &model()
{
    static const auto storage = std::make_unique<std::optional<HelpDocument>>();
    return *storage;
}

// One record of every kind the entries address, titled as the seeds name them.
void fill(HelpDocument &doc)
{
    doc.fCustomTitles = QStringLiteral("Contents$|~Index$|~Search");
    doc.fGlobalLinkCount = 1;
    doc.fGlobalLinksMatchingWord[1] = QStringLiteral("help");
    doc.fActionCount = 1;
    doc.fActionTitle[1] = QStringLiteral("Open");
    doc.fTableCount = 2; // the second slot holds no record
    doc.fTable[1] = std::make_unique<TableRec>();
    doc.fTable[1]->Init(1, 1, 1, 4);
    doc.fTable[1]->fTitle = QStringLiteral("Prices");
    doc.fTopicCount = 1;
    doc.fTopicTitle[1] = QStringLiteral("Welcome");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    HelpDocument &doc = model().emplace();
    fill(doc);
    TranslationReader reader(fuzz::utf8Of(data, size));
    reader.hasHeader();
    TranslationImport import(doc);
    std::int32_t position = 1;
    std::int32_t kind = 0;
    QString source;
    QString translation;
    std::int32_t last = 0;
    while (reader.GetNextKeyword(position, kind, source, translation)) {
        if (position <= last)
            fuzz::fail("the reader went back");
        last = position;
        import.apply(kind, source, translation);
    }
    if (reader.stop() != TranslationReader::Stop::None && reader.stopLine() < 1)
        fuzz::fail("a stop without its line");
    return 0;
}
