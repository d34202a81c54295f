/*
 * Checks that a thread's body waits for resume, and how a span of seconds is worded. A counting
 * handler records each run of the body, so the thread tests can tell a start from no start.
 */
#include "pool/Thread.h"
#include "pool/TimeNeededText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

struct CountingHandler : ThreadHandler {
    // Atomic because the body raises it on its own thread while the test reads it.
    std::atomic<int> runs{0};
    int threadMain() override
    {
        ++runs;
        return 42;
    }
};

TEST(ThreadTest, RunsTheBodyOnlyOnceResumed)
{
    CountingHandler handler;
    Thread thread(handler);
    // Gives a body that started too early time to show itself in the counter.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(handler.runs.load(), 0);
    thread.resume();
    thread.wait();
    EXPECT_EQ(handler.runs.load(), 1);
    EXPECT_EQ(thread.exitCode(), 42);
}

// Both wait and the destructor must return for a thread still held back; otherwise this test would
// hang.
TEST(ThreadTest, ThreadNeverResumedEndsWithoutRunningTheBody)
{
    CountingHandler handler;
    {
        Thread waited(handler);
        waited.wait();
    }
    {
        Thread destroyed(handler);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(handler.runs.load(), 0);
}

struct TimeCase {
    SYS_INT seconds;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* out)
{
    *out << c.seconds << " s";
}

class TimeNeededTextTest : public ::testing::TestWithParam<TimeCase> {};

// Days are not padded. 90061 is 86400 + 3600 + 60 + 1, one of each unit.
TEST_P(TimeNeededTextTest, WritesDaysAndTwoDigitHoursMinutesSeconds)
{
    EXPECT_EQ(timeNeededText(GetParam().seconds).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Spans, TimeNeededTextTest,
                         ::testing::Values(TimeCase{3, "Time needed: 0 days, 00 hours, 00 minutes, 03 seconds"},
                                           TimeCase{86399, "Time needed: 0 days, 23 hours, 59 minutes, 59 seconds"},
                                           TimeCase{90061, "Time needed: 1 days, 01 hours, 01 minutes, 01 seconds"},
                                           TimeCase{12 * 86400,
                                                    "Time needed: 12 days, 00 hours, 00 minutes, 00 seconds"}));

} // namespace
