#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <string>
#include <vector>

// Base strands (windows of k bases) that occur more than once across a pool's sequences and
// their reverse complements. Two windows at different places count as the same strand when
// their letters, case ignored, are equal or reverse complements of each other. A window that is
// its own reverse complement occurs twice at its place, read forward and as the reverse
// complement, so it is always reported: the generator never uses such a strand.
struct StrandOccurrence {
    SizeType sequence = 0;
    SizeType position = 0;    // start of the window in the sequence, from 0
    bool reverse = false;     // the window is the reverse complement of the strand

    bool operator==(const StrandOccurrence&) const = default;
};

struct DuplicateStrand {
    std::string strand; // the smaller of the two spellings
    std::vector<StrandOccurrence> occurrences;
};

// In the order in which the strands first occur.
std::vector<DuplicateStrand> findDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k);
