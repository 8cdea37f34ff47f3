// A host command as a host program sends it over the event channel: the parser on any
// text. What it takes keeps to the language's shape.
#include "app/host_commands_parse.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_compare.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString command = fuzz::utf8Of(data, size);
    const HostCommand parsed = ParseHostCommand(command);
    using Kind = HostCommand::Kind;
    if (parsed.kind != Kind::Invalid
        && !platform::equalsIgnoringCase(QStringView(command).left(9), QLatin1String("VELTORINE")))
        fuzz::fail("a command taken without its word");
    if ((parsed.kind == Kind::Title || parsed.kind == Kind::OpenFile) && parsed.text.contains(u'='))
        fuzz::fail("a value runs past its \"=\"");
    if (parsed.kind == Kind::OpenFile && parsed.topicID.contains(u'='))
        fuzz::fail("a topic runs past its \"=\"");
    if (parsed.kind == Kind::ShowTopic && !command.endsWith(parsed.topicID))
        fuzz::fail("a topic ID is not the rest of the command");
    if (parsed.kind == Kind::Invalid && !InvalidHostCommandMessage(command).contains(command))
        fuzz::fail("the invalid-command box does not show the command");
    return 0;
}
