// The control file a host writes beside the viewer: its bytes, its first line and the
// form of that line, on any input.
#include "app/control_file_line.h"
#include "app/host_commands_parse.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = ControlFileText(bytes);
    if (text.size() != bytes.size())
        fuzz::fail("a byte is not one character");
    const QString line = ControlFileFirstLine(text);
    if (!text.startsWith(line) || line.contains(u'\r'))
        fuzz::fail("the first line is not the text before the first CR");
    if (!text.contains(u'\r') && line.contains(u'\n'))
        fuzz::fail("without a CR the first LF ends the line");

    using Kind = ControlFileLine::Kind;
    const ControlFileLine parsed = ParseControlFileLine(line);
    if ((parsed.kind == Kind::Command) != line.contains(QLatin1String("veltorine"), Qt::CaseInsensitive))
        fuzz::fail("a command is a line with the word, and only that");
    if (parsed.kind == Kind::DocumentAndTopic
        && (parsed.document.contains(u'/') || parsed.document + u'/' + parsed.topicID != line))
        fuzz::fail("document and topic are not the line split at its first slash");
    if (parsed.kind == Kind::TopicID && (parsed.topicID != line || line.contains(u'/')))
        fuzz::fail("a topic ID is not the whole line");
    if (parsed.kind == Kind::Command)
        ParseHostCommand(line);
    return 0;
}
