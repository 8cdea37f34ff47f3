// A message that arrives on the event channel, from any program of the user: the event and
// the reply decoders on any bytes. What decodes is exactly what its encoder writes.
#include "fuzz/fuzz_support.h"
#include "platform/event_message.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);

    QString why;
    if (const std::optional<platform::AppEvent> event = platform::decodeEvent(bytes, &why)) {
        if (platform::encodeEvent(*event) != bytes)
            fuzz::fail("a decoded event is not its own bytes");
    } else if (why.isEmpty()) {
        fuzz::fail("an event refused without a reason");
    }
    why.clear();
    if (const std::optional<platform::EventReply> reply = platform::decodeReply(bytes, &why)) {
        if (platform::encodeReply(*reply) != bytes)
            fuzz::fail("a decoded reply is not its own bytes");
    } else if (why.isEmpty()) {
        fuzz::fail("a reply refused without a reason");
    }
    return 0;
}
