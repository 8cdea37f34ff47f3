#pragma once

#include <QtGlobal>
#include <cstdint>

// A short print of the document as the viewer's writer would store it, the revision number
// and the pre-compiled indexes' texts aside (the writes count the one, the topics make the
// other): two prints differ whenever the stored documents would otherwise (but for a chance
// of one in 2^64). It tells whether the document was changed since its file was last read
// or written.
struct DocumentFingerprint
{
    qsizetype size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const DocumentFingerprint &, const DocumentFingerprint &) = default;
};
