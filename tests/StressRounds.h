#pragma once

#include <cstdlib>
#include <string>

// The number of rounds of a stress test: QUORVANE_STRESS_ROUNDS when it is set, for a long run by
// hand, else the given default, small enough for every run of the test suite.
inline int stressRounds(int standard)
{
    const char* rounds = std::getenv("QUORVANE_STRESS_ROUNDS");
    return rounds ? std::stoi(rounds) : standard;
}
