#include "framework/ThreadTeam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// The thread that claims first throws at once; the others throw too, once they see that it did,
// and a little later. The first exception reaches the caller, and only after every call is done.
TEST(ThreadTeamTest, FirstExceptionReachesTheCallerOnceEveryCallHasReturned)
{
    ThreadTeam team(4);
    std::atomic<int> claims{0};
    std::atomic<int> running{0};
    const auto work = [&] {
        ++running;
        struct Leave {
            std::atomic<int>& running;
            ~Leave() { --running; }
        } leave{running};
        if (claims++ == 0)
            throw std::runtime_error("first");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!team.failed() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        throw std::runtime_error("later");
    };
    try {
        team.run(work);
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
        EXPECT_EQ(running.load(), 0);
        EXPECT_EQ(claims.load(), 4);
    }
    std::atomic<int> calls{0};
    team.run([&] { ++calls; });
    EXPECT_FALSE(team.failed());
    EXPECT_EQ(calls.load(), 4);
}

} // namespace
