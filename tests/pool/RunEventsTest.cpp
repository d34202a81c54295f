#include "pool/CQuorvaneDoc.h"

#include "tests/WaitUntil.h"
#include "tests/pool/CoreApplication.h"
#include "tests/pool/EndlessRun.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>

namespace {

constexpr auto kWait = std::chrono::duration_cast<std::chrono::milliseconds>(kDeadline);

// The next report after seen, or the run's end, before the deadline.
CQuorvaneDoc::RunChange nextChange(const CQuorvaneDoc& doc, std::uint64_t seen)
{
    return doc.waitForRunChange(seen, kWait);
}

// Whether waitForRunEnd returns before the deadline: the worker and any thread that keeps the
// run's time have ended.
bool endsInTime(CQuorvaneDoc& doc)
{
    std::future<void> ended = std::async(std::launch::async, [&doc] { doc.waitForRunEnd(); });
    return ended.wait_for(kDeadline) == std::future_status::ready;
}

struct StopCase {
    const char* name;
    bool endless;
    RunLimits limits;
    bool cancel; // cancelled once the run has found a sequence
    RunState state;
    StopReason reason;
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunStopTest : public testing::TestWithParam<StopCase> {
protected:
    void SetUp() override { ensureCoreApplication(); }

    CQuorvaneDoc doc;
};

// A limit far beyond the run keeps nothing waiting once it ends; of two limits the first that is
// reached counts.
TEST_P(RunStopTest, RunEndsWithTheStateAndTheReasonThatStoppedIt)
{
    const StopCase& c = GetParam();
    if (c.endless)
        configureEndlessRun(doc);
    else
        doc.setRequest({{{5, 20, 6}}, 12345});
    ASSERT_TRUE(doc.StartDeNovoRun(c.limits));
    if (c.cancel) {
        ASSERT_TRUE(waitUntil([&] { return !doc.isRunActive() || doc.runStatus().progress.accepted > 0; }));
        doc.CancelRun();
    }
    ASSERT_TRUE(waitUntil([&] { return !doc.isRunActive(); }));
    ASSERT_TRUE(endsInTime(doc));

    const RunStatus status = doc.runStatus();
    EXPECT_EQ(status.state, c.state);
    EXPECT_EQ(status.status.toStdString(), statusText(c.state));
    EXPECT_EQ(status.stopReason, c.reason);
    if (c.reason == StopReason::StepLimit) {
        EXPECT_GE(status.progress.steps, c.limits.steps);
    }
    EXPECT_EQ(doc.pool().size(), doc.parameters().size());
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RunStopTest,
    testing::Values(
        StopCase{"StepLimit", true, {20000, 0.0}, false, RunState::Cancelled, StopReason::StepLimit},
        StopCase{"TimeLimit", true, {0, 0.2}, false, RunState::Cancelled, StopReason::TimeLimit},
        StopCase{"TimeBeforeSteps", true, {1ull << 60, 0.2}, false, RunState::Cancelled, StopReason::TimeLimit},
        StopCase{"CancelBeforeLimits", true, {1ull << 60, 1e6}, true, RunState::Cancelled, StopReason::Cancel},
        StopCase{"FinishedBeforeLimits", false, {1ull << 60, 1e6}, false, RunState::Finished, StopReason::None}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(RunEventsTest, WaitingOnADocumentWithoutARunReturnsAtOnce)
{
    const CQuorvaneDoc doc;
    const CQuorvaneDoc::RunChange change = doc.waitForRunChange(0);
    EXPECT_TRUE(change.ended);
    EXPECT_EQ(change.reports, 0u);
}

// Without an event loop the reports still wake a waiting thread, while no more than one progress
// signal gathers for delivery; once it is delivered, the next report posts another.
TEST(RunEventsTest, ReportsWakeWaitersAndOneProgressSignalAtATimeWaitsForDelivery)
{
    ensureCoreApplication();
    CQuorvaneDoc doc;
    QSignalSpy progressed(&doc, &CQuorvaneDoc::runProgressed);
    configureEndlessRun(doc);
    ASSERT_TRUE(doc.StartDeNovoRun());

    CQuorvaneDoc::RunChange change;
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t seen = change.reports;
        change = nextChange(doc, seen);
        ASSERT_FALSE(change.ended);
        ASSERT_GT(change.reports, seen);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(progressed.count(), 1);

    EXPECT_TRUE(QTest::qWaitFor([&] { return progressed.count() >= 2; }, static_cast<int>(kWait.count())));

    doc.CancelRun();
    ASSERT_TRUE(endsInTime(doc));
    EXPECT_TRUE(doc.waitForRunChange(change.reports).ended);
}

} // namespace
