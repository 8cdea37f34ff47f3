/*
 * Checks that numbered pieces of work are shared among threads, the caller's included, and that
 * the call returns only after the pieces have ended, so results can be read without further
 * waiting. It also checks how many pieces a given size is cut into.
 */
#include "platform/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(SideBySide, RunsEveryPieceOnceOnSeveralThreads)
{
    // Atomic, so that a piece wrongly run twice at the same time would still be counted twice. The
    // thread ids need no such care, as each piece writes only its own slot.
    std::vector<std::atomic<int>> runs(6);
    std::vector<std::thread::id> threads(6);
    platform::sideBySide(6, [&](std::int64_t k) {
        ++runs[std::size_t(k)];
        threads[std::size_t(k)] = std::this_thread::get_id();
    });
    for (const auto &count : runs)
        EXPECT_EQ(count, 1);
    EXPECT_EQ(threads[0], std::this_thread::get_id()); // the caller works too
    EXPECT_NE(threads[1], threads[0]);
    platform::sideBySide(0, [](std::int64_t) { FAIL() << "no piece to run"; });
}

TEST(SideBySide, APiecesFailureReachesTheCallerOnceAllHaveEnded)
{
    std::atomic<int> ended = 0;
    try {
        platform::sideBySide(4, [&](std::int64_t k) {
            // Counted before the throw, so the failing pieces are included in the 4.
            ++ended;
            if (k == 3 || k == 1)
                throw std::runtime_error("piece " + std::to_string(k));
        });
        FAIL() << "no exception";
    } catch (const std::runtime_error &e) {
        // Pieces 1 and 3 both fail, in no fixed order of time, yet the one reported must be piece
        // 1.
        EXPECT_STREQ(e.what(), "piece 1");
    }
    EXPECT_EQ(ended, 4);
}

TEST(SideBySide, PiecesFollowTheSizeWithinTheBounds)
{
    EXPECT_EQ(platform::piecesFor(0, 100, 8), 1);
    // 250 holds two whole hundreds, so two pieces, or one on a machine with a single hardware
    // thread.
    EXPECT_EQ(platform::piecesFor(250, 100, 8), std::min<std::int64_t>(2, std::thread::hardware_concurrency()));
    EXPECT_LE(platform::piecesFor(1 << 30, 100, 3), 3);
    EXPECT_GE(platform::piecesFor(1 << 30, 100, 3), 1);
}

} // namespace
