#include "ui/RunFigures.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

RunStatus statusOf(RunState state, std::uint64_t accepted, std::uint64_t requested,
                   StopReason reason = StopReason::None)
{
    RunStatus status;
    status.state = state;
    status.stopReason = reason;
    status.progress.accepted = accepted;
    status.progress.requested = requested;
    return status;
}

TEST(RunFiguresTest, SaysHowARunGoesAndWhyItEndedShort)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        RunStatus status;
        double seconds;
        bool beyondCapacity;
        const char* text;
    };
    const Case cases[] = {
        {statusOf(RunState::Running, 0, 100), 3.2, false, "3 s elapsed, none found yet"},
        {statusOf(RunState::Running, 30, 100), 10, false, "10 s elapsed, 3.0 a second, about 23 s left"},
        {statusOf(RunState::Running, 1200, 7200), 60, false, "1 min 00 s elapsed, 20 a second, about 5 min 00 s left"},
        {statusOf(RunState::Running, 10, 1000000), 3600, false, "1 h 00 min elapsed, 0.0 a second, about 99999 h 00 min left"},
        {statusOf(RunState::Finished, 100, 100), 5, false, ""},
        {statusOf(RunState::Finished, 5, 1000), 5, true, "The base strands hold no more: 5 of 1,000."},
        {statusOf(RunState::Finished, 5, 1000), 5, false, "No candidate was left under the constraints: 5 of 1,000."},
        {statusOf(RunState::Cancelled, 5, 1000, StopReason::StepLimit), 5, false, "Stopped at the step limit: 5 of 1,000."},
        {statusOf(RunState::Cancelled, 5, 1000, StopReason::TimeLimit), 5, false, "Stopped at the time limit: 5 of 1,000."},
        {statusOf(RunState::Cancelled, 5, 1000, StopReason::Cancel), 5, true, "Cancelled: 5 of 1,000."},
        {statusOf(RunState::Aborted, 5, 1000), 5, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunFigures::text(c.status, c.seconds, c.beyondCapacity).toStdString(), c.text);
    QLocale::setDefault(QLocale::system());
}

} // namespace
