#include "cli/GeneratorRun.h"

#include "cli/ProgressBar.h"
#include "generator/SYSUniqueDNAGen.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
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

constexpr auto kPollInterval = std::chrono::milliseconds(100);

} // namespace

GeneratorRun::Outcome GeneratorRun::execute(SYSUniqueDNAGen& gen, bool showProgress, const std::string& unit,
                                            std::ostream& err)
{
    const bool drawBar = showProgress && ::isatty(STDERR_FILENO);
    const InterruptCapture capture;
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome;
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::thread worker([&] {
        try {
            gen();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        finished = true;
        ended.notify_one();
    });
    for (std::unique_lock lock(mutex); !ended.wait_for(lock, kPollInterval, [&] { return finished; });) {
        if (g_interrupted.load())
            gen.Cancel();
        if (drawBar)
            err << '\r' << ProgressBar::line(gen.Progress(), unit) << "\033[K" << std::flush;
    }
    worker.join();
    if (drawBar)
        err << "\r\033[K" << std::flush;
    outcome.cancelled = gen.IsCancelled();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
