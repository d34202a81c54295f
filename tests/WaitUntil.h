#pragma once

#include <chrono>
#include <thread>

// The deadline of every wait in the tests: far beyond what a passing test needs, so that a
// regression fails the test instead of hanging it.
inline constexpr std::chrono::seconds kDeadline{30};

// Polls condition until it holds or the deadline has passed; whether it held.
template <class Condition>
bool waitUntil(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}
