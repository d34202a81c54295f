#include "cli/GeneratorRun.h"

#include "cli/ProgressBar.h"
#include "cli/RunReport.h"
#include "pool/CQuorvaneDoc.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iterator>
#include <optional>
#include <ostream>
#include <thread>

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void onStopSignal(int signal)
{
    g_signal.store(signal);
}

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kPollsPerRedraw = 10;

} // namespace

// The stop signals set g_signal while an instance lives; the previous handlers come back after it.
// A system call that a signal interrupts, the opening of a FIFO that waits for its reader say, goes
// on where it was.
GeneratorRun::GeneratorRun()
{
    g_signal.store(0);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &action, &m_previous[i]);
}

GeneratorRun::~GeneratorRun()
{
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &m_previous[i], nullptr);
}

int GeneratorRun::exitStatus(int status) const
{
    const int signal = g_signal.load();
    return status == ExitStatus::kSuccess && signal != 0 ? ExitStatus::kSignalBase + signal : status;
}

GeneratorRun::Outcome GeneratorRun::execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const Limits& limits,
                                            const std::string& unit, std::ostream& err) const
{
    const bool drawBar = showProgress && ::isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    if (kind == Kind::DeNovo)
        doc.StartDeNovoRun();
    else
        doc.StartTemplateRun();
    std::optional<std::string> limit;
    for (int poll = 0; doc.isRunActive(); ++poll) {
        std::this_thread::sleep_for(kPollInterval);
        if (g_signal.load() != 0)
            doc.CancelRun();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!limit && limits.steps > 0 && doc.runStatus().progress.steps >= limits.steps)
            limit = "the step limit";
        if (!limit && limits.seconds > 0 && elapsed >= limits.seconds)
            limit = "the time limit";
        if (limit)
            doc.CancelRun();
        if (drawBar && poll % kPollsPerRedraw == 0)
            err << '\r' << ProgressBar::line(doc.runStatus().progress, unit, ProgressBar::terminalWidth(STDERR_FILENO))
                << "\033[K" << std::flush;
    }
    doc.waitForRunEnd();
    if (drawBar)
        err << "\r\033[K" << std::flush;
    const RunStatus status = doc.runStatus();
    Outcome outcome;
    outcome.signal = g_signal.load();
    outcome.cancelled = status.status == "cancelled" && outcome.signal != 0;
    if (status.status == "cancelled" && outcome.signal == 0)
        outcome.limit = limit;
    if (status.status == "aborted")
        outcome.failure = status.message.toStdString();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
