// Topic list text of any content imported into a document that holds a few topics or is
// nearly full (the first byte chooses); the text is the rest of the input.
#include "document/help_document.h"
#include "document/topic_import.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_compare.h"

#include <memory>

namespace {

// The static is built on the first call and lives until exit, so what one input leaves in the
// document is still there for the next.
HelpDocument &document()
{
    static const auto doc = [] {
        auto d = std::make_unique<HelpDocument>();
        for (std::int32_t t = 1; t <= HelpDocument::MaxTopics; ++t)
            d->fTopicTitle[t] = QStringLiteral("Topic %1").arg(t);
        return d;
    }();
    return *doc;
}

bool trimmedEnd(QChar c) { return c == u'\r' || c == u'\n' || c == u'\t' || c == u' '; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    document();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fuzz::InputScope scope;
    HelpDocument &doc = document();
    // An odd first byte leaves 0 to 7 free slots: for 7, bit 0 is set and 7 >> 1 is 3, so the
    // count starts at MaxTopics - 3. An even byte starts with three topics.
    const std::int32_t before = (data[0] & 1) ? HelpDocument::MaxTopics - (data[0] >> 1) % 8 : 3;
    for (std::int32_t t = before + 1; t <= HelpDocument::MaxTopics; ++t)
        doc.fTopicTitle[t] = QStringLiteral("Topic %1").arg(t);
    doc.fTopicCount = before;

    const TopicImportResult result = ImportTopicText(doc, fuzz::utf8Of(data + 1, size - 1));

    if (doc.fTopicCount > HelpDocument::MaxTopics || doc.fTopicCount != before + result.imported)
        fuzz::fail("topic count out of step with the topics imported");
    // Topics may be left over only once the last slot is taken.
    if (result.notImported < 0 || (result.notImported > 0 && doc.fTopicCount != HelpDocument::MaxTopics))
        fuzz::fail("topics left over while there was room");
    for (std::int32_t t = before + 1; t <= doc.fTopicCount; ++t) {
        const QString &title = doc.fTopicTitle[t];
        if (title.contains(u'\t') || title.contains(u'\r') || (!title.isEmpty() && (trimmedEnd(title.front()) || trimmedEnd(title.back()))))
            fuzz::fail("title not cleaned");
        // The search covers all lower slots, so a title that matches a topic present before the
        // import fails just as one repeated within the text does.
        for (std::int32_t u = 1; u < t; ++u) {
            if (platform::equalsIgnoringCase(doc.fTopicTitle[u], title))
                fuzz::fail("a title imported twice");
        }
    }
    return 0;
}
