#pragma once

#include <cstdint>
#include <functional>

class HelpDocument;

// The background picture loader: decodes the pictures marked for background loading, and
// those not yet drawn, one picture ID per step of a platform background task, then refreshes
// the displays once. It
// works for the document as it was when it started: after the document is cleared for
// another one it stores nothing more (the new document's own loader takes over).
class LoadPictures
{
public:
    // Starts a loader for the document; `onFinished` refreshes what shows pictures.
    static void start(HelpDocument &doc, std::function<void()> onFinished = {});

    // The thread body, one step at a time: one picture ID, then the refresh. False when done.
    bool Event_Run();

private:
    LoadPictures(HelpDocument &doc, std::function<void()> onFinished);

    enum class Outcome { Done, Again, Stop };
    // Decodes a pending slot and stores the picture if it still belongs there. Again: the
    // slot took another picture while it decoded; Stop: the document is gone or cleared.
    Outcome decodeSlot(std::int32_t id);

    HelpDocument &m_doc;
    std::uint64_t m_generation;
    std::function<void()> m_onFinished;
    std::int32_t m_id = 1;
};
