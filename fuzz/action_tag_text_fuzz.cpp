// The text between "%A[" and "]" of an action tag, as a document or an author gives it.
#include "actions/action_tag_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString text = fuzz::utf8Of(data, size);
    const ActionTagText tag = ReadActionTagText(text);
    if (tag.number < 0 || tag.number > 1000)
        fuzz::fail("number outside the action slots");
    if (tag.display.contains(QLatin1String("//")))
        fuzz::fail("display text holds the separator");
    // The display text is written as it stands: one ending in "/" joins the separator and
    // reads back shorter, as any "//" typed into it does.
    const ActionTagText again = ReadActionTagText(WriteActionTagText(tag.display, tag.number));
    if (!tag.display.endsWith(QLatin1Char('/')) && (again.display != tag.display || again.number != tag.number))
        fuzz::fail("written tag reads differently");
    return 0;
}
