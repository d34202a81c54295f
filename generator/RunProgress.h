/*
 * Keeps the figures of a run as separate atomics, which start() resets, the setters overwrite and
 * snapshot() copies out. Each figure is stored and loaded on its own, so a snapshot taken during a
 * run may mix older and newer values.
 */
#pragma once

#include "generator/GeneratorProgress.h"

#include <atomic>
#include <cstdint>

// The progress figures of a run, written by the running thread and read by any other. Relaxed
// atomics suffice: no figure guards other data.
class RunProgress {
public:
    // Relaxed stores promise other threads no order, so a reader may briefly see the new limits
    // beside counts of the previous run.
    void start(std::uint64_t requested, std::uint64_t attemptsAllowed)
    {
        m_nAccepted.store(0, std::memory_order_relaxed);
        m_nAttempts.store(0, std::memory_order_relaxed);
        m_nSteps.store(0, std::memory_order_relaxed);
        m_nAvoided.store(0, std::memory_order_relaxed);
        m_nRequested.store(requested, std::memory_order_relaxed);
        m_nAttemptsAllowed.store(attemptsAllowed, std::memory_order_relaxed);
    }
    // The setters take running totals, not increments.
    void setAccepted(std::uint64_t n) { m_nAccepted.store(n, std::memory_order_relaxed); }
    void setAttempts(std::uint64_t n) { m_nAttempts.store(n, std::memory_order_relaxed); }
    void setSteps(std::uint64_t n) { m_nSteps.store(n, std::memory_order_relaxed); }
    void setAvoided(std::uint64_t n) { m_nAvoided.store(n, std::memory_order_relaxed); }

    GeneratorProgress snapshot() const
    {
        // Values are matched by position: the requested number comes second, before the attempts.
        return {m_nAccepted.load(std::memory_order_relaxed), m_nRequested.load(std::memory_order_relaxed),
                m_nAttempts.load(std::memory_order_relaxed), m_nAttemptsAllowed.load(std::memory_order_relaxed),
                m_nSteps.load(std::memory_order_relaxed),    m_nAvoided.load(std::memory_order_relaxed)};
    }

private:
    std::atomic<std::uint64_t> m_nAccepted{0};
    std::atomic<std::uint64_t> m_nRequested{0};
    std::atomic<std::uint64_t> m_nAttempts{0};
    std::atomic<std::uint64_t> m_nAttemptsAllowed{0};
    std::atomic<std::uint64_t> m_nSteps{0};
    std::atomic<std::uint64_t> m_nAvoided{0};
};
