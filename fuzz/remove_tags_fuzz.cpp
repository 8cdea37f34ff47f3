// A topic body of any content through the tag removal of the topic list export, under each
// option.
#include "find_print/topic_list_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString body = fuzz::utf8Of(data, size);
    using FindPrint::TagOption;
    if (FindPrint::RemoveTags(body, TagOption::IncludeAll) != body)
        fuzz::fail("all tags included changed the body");
    const QString withoutLinks = FindPrint::RemoveTags(body, TagOption::RemoveLinks);
    const QString withoutAll = FindPrint::RemoveTags(body, TagOption::RemoveAll);
    if (withoutLinks.size() > body.size() || withoutAll.size() > body.size())
        fuzz::fail("tag removal made the body longer");
    // Only a link opener starts a removal when link tags go.
    if (!body.contains(u'@') && withoutLinks != body)
        fuzz::fail("link tags removed from a body without one");
    // Without a "%" there is no opener and no declaration, so nothing is removed.
    if (!body.contains(u'%') && (withoutLinks != body || withoutAll != body))
        fuzz::fail("a body without tags changed");
    return 0;
}
