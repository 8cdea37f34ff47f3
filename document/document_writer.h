#pragma once

#include <QtGlobal>
#include <cstdint>

class HelpDocument;

// A short print of the document as the writer would store it, the window's splitter places
// and the built keyword indexes aside: two prints differ whenever the stored documents would
// (but for a chance of one in 2^64). It tells whether a document that failed to read was
// changed after the read; it neither stores the edited topic first nor writes anything.
struct DocumentFingerprint
{
    qsizetype size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const DocumentFingerprint &, const DocumentFingerprint &) = default;
};

DocumentFingerprint fingerprintOf(HelpDocument &doc);
