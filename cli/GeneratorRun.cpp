#include "cli/GeneratorRun.h"

#include "cli/ProgressBar.h"
#include "pool/CQuorvaneDoc.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

namespace {

std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the SIGINT handler needs a lock-free flag");

extern "C" void onInterrupt(int)
{
    g_interrupted.store(true);
}

// SIGINT sets g_interrupted while an instance lives; the previous handler comes back after it.
class InterruptCapture {
public:
    InterruptCapture()
    {
        g_interrupted.store(false);
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_previous);
    }
    InterruptCapture(const InterruptCapture&) = delete;
    InterruptCapture& operator=(const InterruptCapture&) = delete;
    ~InterruptCapture() { sigaction(SIGINT, &m_previous, nullptr); }

private:
    struct sigaction m_previous {};
};

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kPollsPerRedraw = 10;

} // namespace

GeneratorRun::Outcome GeneratorRun::execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const std::string& unit,
                                            std::ostream& err)
{
    const bool drawBar = showProgress && ::isatty(STDERR_FILENO);
    const InterruptCapture capture;
    const auto start = std::chrono::steady_clock::now();
    if (kind == Kind::DeNovo)
        doc.StartDeNovoRun();
    else
        doc.StartTemplateRun();
    for (int poll = 0; doc.isRunActive(); ++poll) {
        std::this_thread::sleep_for(kPollInterval);
        if (g_interrupted.load())
            doc.CancelRun();
        if (drawBar && poll % kPollsPerRedraw == 0)
            err << '\r' << ProgressBar::line(doc.runStatus().progress, unit) << "\033[K" << std::flush;
    }
    doc.waitForRunEnd();
    if (drawBar)
        err << "\r\033[K" << std::flush;
    const RunStatus status = doc.runStatus();
    Outcome outcome;
    outcome.cancelled = status.status == "cancelled";
    if (status.status == "aborted")
        outcome.failure = status.message.toStdString();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
