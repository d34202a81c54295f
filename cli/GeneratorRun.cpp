#include "cli/GeneratorRun.h"

#include "cli/ProgressBar.h"
#include "cli/RunReport.h"
#include "pool/CQuorvaneDoc.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
// The document whose run a stop signal cancels; none before the run and after it.
std::atomic<CQuorvaneDoc*> g_running{nullptr};
static_assert(std::atomic<CQuorvaneDoc*>::is_always_lock_free, "the signal handler needs a lock-free pointer");

// CancelRun only sets lock-free atomic flags, which a signal handler may do.
extern "C" void onStopSignal(int signal)
{
    g_signal.store(signal);
    if (CQuorvaneDoc* doc = g_running.load())
        doc->CancelRun();
}

std::optional<std::string> limitReached(StopReason reason)
{
    if (reason == StopReason::StepLimit)
        return "the step limit";
    if (reason == StopReason::TimeLimit)
        return "the time limit";
    return std::nullopt;
}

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

// The run's threads start with the stop signals blocked and keep them so, so that the handler
// runs on this thread, which does not let the document go while the handler may use it. A signal
// that comes meanwhile waits until they are unblocked here; one that came before the run cancels
// it as soon as it has started.
void GeneratorRun::start(CQuorvaneDoc& doc, Kind kind, const Limits& limits)
{
    sigset_t stops;
    sigset_t previous;
    sigemptyset(&stops);
    for (const int signal : kStopSignals)
        sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, &previous);
    g_running.store(&doc);
    if (kind == Kind::DeNovo)
        doc.StartDeNovoRun(limits);
    else
        doc.StartTemplateRun(limits);
    if (g_signal.load() != 0)
        doc.CancelRun();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// Redrawn at each report of the run, until it has ended.
void GeneratorRun::drawProgress(const CQuorvaneDoc& doc, const std::string& unit, std::ostream& err)
{
    for (CQuorvaneDoc::RunChange change = doc.waitForRunChange(0); !change.ended;
         change = doc.waitForRunChange(change.reports))
        err << '\r' << ProgressBar::line(doc.runStatus().progress, unit, ProgressBar::terminalWidth(STDERR_FILENO))
            << "\033[K" << std::flush;
    err << "\r\033[K" << std::flush;
}

GeneratorRun::Outcome GeneratorRun::execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const Limits& limits,
                                            const std::string& unit, std::ostream& err) const
{
    const bool drawBar = showProgress && ::isatty(STDERR_FILENO);
    const auto begin = std::chrono::steady_clock::now();
    start(doc, kind, limits);
    if (drawBar)
        drawProgress(doc, unit, err);
    doc.waitForRunEnd();
    g_running.store(nullptr);
    const RunStatus status = doc.runStatus();
    Outcome outcome;
    outcome.signal = g_signal.load();
    const bool cancelled = status.state == RunState::Cancelled;
    outcome.cancelled = cancelled && outcome.signal != 0;
    if (cancelled && outcome.signal == 0)
        outcome.limit = limitReached(status.stopReason);
    if (status.state == RunState::Aborted)
        outcome.failure = status.message.toStdString();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return outcome;
}
