#pragma once

#include <cstdint>

// Where a generator run stands. Each figure is read on its own while the run goes on, so a
// snapshot may mix figures from neighbouring moments.
struct GeneratorProgress {
    std::uint64_t accepted = 0;        // sequences added (de novo) or templates completed so far
    std::uint64_t requested = 0;       // sequences requested, or templates given
    std::uint64_t attempts = 0;        // attempts started so far
    std::uint64_t attemptsAllowed = 0; // most attempts the run can make; 0 when not bounded in advance
    std::uint64_t steps = 0;           // walk steps taken, which keep moving during a long search
    std::uint64_t avoided = 0;         // strands that the references took (for the last base length)
};
