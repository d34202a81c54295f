/*
 * Checks that anyOf tells whether some index below the count passes the test, and that an
 * exception thrown by a test leaves the pool usable.
 */
#include "generator/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(WorkerPoolTest, FindsAnItemThatPassesAndNoneWhereNonePasses)
{
    WorkerPool pool(3);
    EXPECT_TRUE(pool.anyOf(100000, 64, [](std::size_t i) { return i == 77777; }));
    EXPECT_FALSE(pool.anyOf(100000, 64, [](std::size_t) { return false; }));
    EXPECT_FALSE(pool.anyOf(0, 64, [](std::size_t) { return true; }));
}

TEST(WorkerPoolTest, ExceptionOfATestReachesTheCallerAndThePoolGoesOn)
{
    WorkerPool pool(3);
    for (int round = 0; round < 20; ++round) {
        EXPECT_THROW(pool.anyOf(100000, 16,
                                [](std::size_t i) {
                                    // Twenty of the 100000 items throw, so more than one may do so
                                    // during the same call.
                                    if (i % 5000 == 4999)
                                        throw std::runtime_error("out of memory");
                                    return false;
                                }),
                     std::runtime_error);
        // Tests may run on several threads at once, hence the atomic. As none passes, all 1000
        // items must be visited.
        std::atomic<std::size_t> seen{0};
        EXPECT_FALSE(pool.anyOf(1000, 8, [&](std::size_t) {
            ++seen;
            return false;
        }));
        EXPECT_EQ(seen.load(), 1000u);
    }
}

} // namespace
