#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// Threads that do one piece of work together, the calling thread among them. An exception of any
// of them reaches the caller, where it can be reported: thrown on a thread of its own, it would
// end the program.
class ThreadTeam {
public:
    // Up to `threads` threads, and at least the calling thread.
    explicit ThreadTeam(std::size_t threads);

    // The threads that the machine runs at once, at least 1.
    static std::size_t cores();

    // Calls work() on every thread of the team at once and returns when every call has returned.
    // A thread that cannot be started (the memory for its stack is short, say) leaves its call
    // out, so work takes its share by claiming it, not by the number of its thread. Once a call
    // has thrown, failed() is true, so that the others can stop early; the first exception is
    // rethrown here after every call has returned, when nothing that work refers to is in use.
    void run(const std::function<void()>& work);
    bool failed() const { return m_bFailed.load(std::memory_order_relaxed); }

private:
    std::size_t m_nThreads;
    std::atomic<bool> m_bFailed{false};
};
