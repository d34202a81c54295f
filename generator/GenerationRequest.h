#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"

#include <vector>

// One group of a de novo request: count sequences of length bases whose base strands (windows of
// baseLength bases) stay unique. A template run uses the base length of the first group.
struct GenerationGroup {
    unsigned int count = 100;
    unsigned int length = 20;
    unsigned int baseLength = 6;

    bool operator==(const GenerationGroup&) const = default;
};

// What a run is asked for: its groups in order and the seed of the random source. The defaults
// are those of a new pool document, one group of 100 sequences of 20 bases with k = 6 and seed
// 12345; a parameter record starts from its own (155 sequences of 18 bases), which its class keeps.
//
// Seeds that differ by a little give similar pools: the random source counts on from its seed, so
// seed s + 1 makes the draws of seed s shifted by one. Use seeds far apart for pools that should
// differ.
struct GenerationRequest {
    std::vector<GenerationGroup> groups = std::vector<GenerationGroup>(1);
    SYS_INT randomSeed = 12345;

    bool operator==(const GenerationRequest&) const = default;

    // The generator's run inputs, one entry per group.
    SYSVector<unsigned int> counts() const;
    SYSVector<unsigned int> lengths() const;
    SYSVector<unsigned int> baseLengths() const;
};
