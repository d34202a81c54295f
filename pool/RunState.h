#pragma once

#include <atomic>
#include <cstdint>

// Where the document's generator run stands: no run yet, a run going on (or ending on the
// worker), or how the last one ended.
enum class RunState { Idle, Running, Finished, Cancelled, Aborted };

// The status window's text for a state: empty before the first run.
inline const char* statusText(RunState state)
{
    switch (state) {
    case RunState::Running:
        return "running";
    case RunState::Finished:
        return "finished";
    case RunState::Cancelled:
        return "cancelled";
    case RunState::Aborted:
        return "aborted";
    case RunState::Idle:
        break;
    }
    return "";
}

// Why a run was asked to stop; the first reason given counts. A run so stopped ends as cancelled.
enum class StopReason { None, Cancel, StepLimit, TimeLimit };
// Set from a signal handler, which needs it lock-free.
static_assert(std::atomic<StopReason>::is_always_lock_free);

// The most walk steps and seconds a run may take; 0 for no limit. The steps are checked on the
// run's thread as it counts them, every so many, and the time against a deadline, so a run may go
// a little beyond its steps and stops at its time.
struct RunLimits {
    std::uint64_t steps = 0;
    double seconds = 0.0;
};
