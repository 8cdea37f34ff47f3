// A topic body through the mark-up scanner, keeping every tag and judging links and actions.
#include "fuzz/fuzz_support.h"
#include "view/markup_scanner.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString body = fuzz::utf8Of(data, size);

    TopicMarkup markup;
    // Checks that answer both ways, so both the kept and the dropped paths run.
    markup.setLinkCheck([](const QString &text, std::int32_t start, std::int32_t stop) {
        return (text.size() + start + stop) % 2 == 0;
    });
    markup.setActionCheck([](std::int32_t actionID) { return actionID % 2 != 0; });

    for (const bool ignoreConditions : {true, false}) {
        markup.ScanTags(body, ignoreConditions);
        if (markup.fTagCount < 0 || markup.fTagCount > TopicMarkup::MaxTags)
            fuzz::fail("tag count out of range");
    }
    return 0;
}
