#include "generator/RunProgress.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class CountingWatch : public RunProgress::Watch {
public:
    void progressed() override { ++looks; }

    int looks = 0;
};

constexpr std::uint64_t kLook = RunProgress::kWorkPerLook;

// The watch is told once for so much work, whether the steps come one by one or in a leap, and
// only of the runs that start on its thread while it is named there.
TEST(RunProgressTest, RunsReportToTheWatchOfTheThreadTheyStartedOn)
{
    RunProgress progress;
    CountingWatch watch;
    {
        const RunProgress::Watching watching(&watch);
        progress.start(10, 0);
        for (std::uint64_t step = 1; step <= 3 * kLook; ++step)
            progress.setSteps(step);
        EXPECT_EQ(watch.looks, 3);
        progress.setSteps(13 * kLook);
        EXPECT_EQ(watch.looks, 4);

        std::thread([&progress] {
            progress.start(10, 0);
            progress.setSteps(2 * kLook);
        }).join();
        EXPECT_EQ(watch.looks, 4);
    }
    progress.start(10, 0);
    progress.setSteps(2 * kLook);
    EXPECT_EQ(watch.looks, 4);
}

} // namespace
