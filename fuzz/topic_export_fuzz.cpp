// A topic of any title and body exported with all its tags and read back by the topic
// import: its title and body come back, a body the format cannot carry aside.
#include "document/help_document.h"
#include "document/topic_import.h"
#include "find_print/topic_list_text.h"
#include "fuzz/fuzz_support.h"

#include <memory>

namespace {

bool trimmedEnd(QChar c) { return c == u'\r' || c == u'\n' || c == u'\t' || c == u' '; }

const QString kMarker = QStringLiteral("%TOPIC ");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString input = fuzz::utf8Of(data, size);
    // The first line is the title, the rest the body.
    const qsizetype split = input.indexOf(u'\n');
    QString title = split < 0 ? input : input.left(split);
    const QString body = split < 0 ? QString() : input.mid(split + 1);
    title.remove(u'\r');
    title.replace(u'\t', u' ');
    title = title.trimmed();
    if (title.isEmpty() || title.contains(kMarker, Qt::CaseInsensitive))
        return 0;

    auto source = std::make_unique<HelpDocument>();
    source->fTopicCount = 1;
    source->fTopicTitle[1] = title;
    source->fTopicBody[1] = body;
    const QString text = FindPrint::topicListText(*source, {1}, FindPrint::TagOption::IncludeAll);

    auto target = std::make_unique<HelpDocument>();
    const TopicImportResult result = ImportTopicText(*target, text);
    if (result.imported < 1 || target->fTopicTitle[1] != CleanStr(title))
        fuzz::fail("the exported title did not come back");
    const bool carried = !body.contains(kMarker, Qt::CaseInsensitive) &&
                         (body.isEmpty() || (!trimmedEnd(body.front()) && !trimmedEnd(body.back())));
    if (carried) {
        if (result.imported != 1)
            fuzz::fail("one topic exported, several imported");
        // Tabs inside come back as blanks, as the import cleans them.
        QString expected = body;
        expected.replace(u'\t', u' ');
        if (target->fTopicBody[1].text() != expected)
            fuzz::fail("the exported body did not come back");
    }
    return 0;
}
