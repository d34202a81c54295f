#pragma once

#include "generator/GeneratorProgress.h"

#include <atomic>
#include <cstdint>
#include <utility>

// The progress figures of a run, written by the running thread and read by any other. Relaxed
// atomics suffice: no figure guards other data.
//
// A run may also be watched: every so much work the running thread tells the watch of the thread
// it runs on, named with Watching. The watch lives on the thread, not on the figures, because the
// figures belong to the generator, which knows nothing of who runs it.
class RunProgress {
public:
    // Told on the running thread as the figures move, once for every kWorkPerLook walk steps and
    // other updates; it reads the figures through the generator.
    class Watch {
    public:
        virtual void progressed() = 0;

    protected:
        ~Watch() = default;
    };

    // Names the watch of the runs that start on the calling thread while the instance lives.
    class Watching {
    public:
        explicit Watching(Watch* watch) : m_pPrevious(std::exchange(threadWatch(), watch)) {}
        Watching(const Watching&) = delete;
        Watching& operator=(const Watching&) = delete;
        ~Watching() { threadWatch() = m_pPrevious; }

    private:
        Watch* m_pPrevious;
    };

    static constexpr std::uint64_t kWorkPerLook = 1024;

    // Called on the running thread when a run starts; the run reports to that thread's watch.
    void start(std::uint64_t requested, std::uint64_t attemptsAllowed)
    {
        m_nAccepted.store(0, std::memory_order_relaxed);
        m_nAttempts.store(0, std::memory_order_relaxed);
        m_nSteps.store(0, std::memory_order_relaxed);
        m_nAvoided.store(0, std::memory_order_relaxed);
        m_nRequested.store(requested, std::memory_order_relaxed);
        m_nAttemptsAllowed.store(attemptsAllowed, std::memory_order_relaxed);
        m_pWatch = threadWatch();
        m_nWork = 0;
    }
    void setAccepted(std::uint64_t n)
    {
        m_nAccepted.store(n, std::memory_order_relaxed);
        advance(1);
    }
    void setAttempts(std::uint64_t n)
    {
        m_nAttempts.store(n, std::memory_order_relaxed);
        advance(1);
    }
    // Each step counts as work, so that a search that reports its steps in large leaps is
    // looked at after each leap, and a walk that reports them one by one every so many.
    void setSteps(std::uint64_t n)
    {
        const std::uint64_t before = m_nSteps.load(std::memory_order_relaxed);
        m_nSteps.store(n, std::memory_order_relaxed);
        advance(n > before ? n - before : 1);
    }
    void setAvoided(std::uint64_t n)
    {
        m_nAvoided.store(n, std::memory_order_relaxed);
        advance(1);
    }

    GeneratorProgress snapshot() const
    {
        // Values are matched by position: the requested number comes second, before the attempts.
        return {m_nAccepted.load(std::memory_order_relaxed), m_nRequested.load(std::memory_order_relaxed),
                m_nAttempts.load(std::memory_order_relaxed), m_nAttemptsAllowed.load(std::memory_order_relaxed),
                m_nSteps.load(std::memory_order_relaxed),    m_nAvoided.load(std::memory_order_relaxed)};
    }

private:
    static Watch*& threadWatch()
    {
        static thread_local Watch* watch = nullptr;
        return watch;
    }

    void advance(std::uint64_t work)
    {
        if (!m_pWatch)
            return;
        m_nWork += work;
        if (m_nWork < kWorkPerLook)
            return;
        m_nWork = 0;
        m_pWatch->progressed();
    }

    std::atomic<std::uint64_t> m_nAccepted{0};
    std::atomic<std::uint64_t> m_nRequested{0};
    std::atomic<std::uint64_t> m_nAttempts{0};
    std::atomic<std::uint64_t> m_nAttemptsAllowed{0};
    std::atomic<std::uint64_t> m_nSteps{0};
    std::atomic<std::uint64_t> m_nAvoided{0};
    // Only the running thread touches these.
    Watch* m_pWatch = nullptr;
    std::uint64_t m_nWork = 0;
};
