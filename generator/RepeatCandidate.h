#pragma once

#include "framework/SYSTypes.h"

#include <cstdint>

// A window whose key repeats, which the search for repeated strands keeps until it knows whether
// the window's strand occurs more than once.
struct RepeatCandidate {
    std::uint32_t rank; // of the window's key, and in the end the number of its strand
    SizeType sequence;
    SizeType position;
    bool reverse;
    bool selfComplementary;
};
