#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Runs `work(k)` for k in [0, pieces) side by side on up to that many threads (the caller's
// own among them) and returns when all are done. A piece's exception reaches the caller,
// after every piece has ended; when several throw, the lowest piece's.
void sideBySide(std::int64_t pieces, const std::function<void(std::int64_t k)> &work);

// How many pieces a job of `size` units is worth splitting into: one per `unitsPerPiece`,
// at least one, at most `most` and the machine's cores.
std::int64_t piecesFor(std::int64_t size, std::int64_t unitsPerPiece, std::int64_t most);

} // namespace platform
