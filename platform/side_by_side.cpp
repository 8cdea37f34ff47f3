/*
 * Splits a job over threads, the calling thread taking piece 0, and holds exceptions back until
 * the threads are joined.
 */
#include "platform/side_by_side.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace platform {

void sideBySide(std::int64_t pieces, const std::function<void(std::int64_t k)> &work)
{
    if (pieces <= 0)
        return;
    // One slot per piece, so threads store their exceptions without a lock.
    std::vector<std::exception_ptr> failed(static_cast<std::size_t>(pieces));
    const auto run = [&](std::int64_t k) {
        try {
            work(k);
        } catch (...) {
            // An exception leaving a std::thread would end the program.
            failed[static_cast<std::size_t>(k)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(pieces - 1));
    for (std::int64_t k = 1; k < pieces; ++k)
        threads.emplace_back(run, k);
    run(0);
    for (std::thread &t : threads)
        t.join();
    for (const std::exception_ptr &e : failed) {
        if (e)
            std::rethrow_exception(e);
    }
}

std::int64_t piecesFor(std::int64_t size, std::int64_t unitsPerPiece, std::int64_t most)
{
    // hardware_concurrency() may give 0 when the count is unknown.
    const std::int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    // On two or more cores with most at 8, 10 units at 4 per piece give 2 pieces, and 3 units give
    // 1. most must be at least 1, since std::clamp needs ordered bounds.
    return std::clamp<std::int64_t>(size / std::max<std::int64_t>(1, unitsPerPiece), 1, std::min(most, cores));
}

} // namespace platform
