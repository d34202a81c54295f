/*
 * Drives SYSStopWatch with a clock that the tests advance by hand, so run times are exact and
 * nothing waits. The watch calls the lambda for the current time, which reads m_nNow; adding to it
 * is how time passes.
 */
#include "framework/SYSStopWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

class StopWatchTest : public testing::Test {
protected:
    SYS_INT m_nNow = 1000;
    SYSStopWatch m_watch{[this] { return m_nNow; }};
};

TEST_F(StopWatchTest, RestartCountsFromZero)
{
    EXPECT_EQ(m_watch.Start(), 1000);
    m_nNow += 3;
    m_watch.Stop();
    EXPECT_EQ(m_watch.GetRunTime(), 3);
    m_nNow += 10;
    // Time after Stop does not count, while a running watch reads the clock at each query.
    EXPECT_EQ(m_watch.GetRunTime(), 3);
    m_watch.Start();
    EXPECT_EQ(m_watch.GetRunTime(), 0);
    m_nNow += 2;
    EXPECT_EQ(m_watch.GetRunTime(), 2);
}

TEST_F(StopWatchTest, StartWhileRunningKeepsTheLastStart)
{
    m_watch.Start();
    m_nNow += 5;
    // The second Start returns the first start, 1000, and the 5 units already run are kept.
    EXPECT_EQ(m_watch.Start(), 1000);
    EXPECT_EQ(m_watch.GetRunTime(), 5);
}

TEST_F(StopWatchTest, StopWhenStoppedChangesNothing)
{
    m_watch.Start();
    m_nNow += 4;
    m_watch.Stop();
    m_nNow += 4;
    // Adding the time since the start again would give 8 instead of 4.
    m_watch.Stop();
    EXPECT_EQ(m_watch.GetRunTime(), 4);
    EXPECT_EQ(m_watch.m_nMode, 0);
}

TEST_F(StopWatchTest, CopiesCarryAllFourFields)
{
    m_watch.Start();
    m_nNow += 7;
    m_watch.Stop();
    std::unique_ptr<SYSObject> clone(m_watch.Clone());
    EXPECT_TRUE(clone->IsEqual(&m_watch));
    SYSStopWatch assigned;
    assigned.Assign(&m_watch);
    EXPECT_EQ(assigned.GetRunTime(), 7);
    EXPECT_EQ(assigned.m_nStart, 1000);
    EXPECT_FALSE(SYSStopWatch().IsEqual(&m_watch));
}

TEST(StopWatchPrintTest, NewWatchPrintsFourZeroLines)
{
    std::ostringstream out;
    out << SYSStopWatch();
    EXPECT_EQ(out.str(), "Mode: 0\nStart: 0\nLast Start: 0\nTotal runtime: 0\n");
}

} // namespace
