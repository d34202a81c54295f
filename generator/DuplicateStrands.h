#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <string>
#include <vector>

// Base strands (windows of k bases) that occur more than once across a pool's sequences and
// their reverse complements. Two windows at different places count as the same strand when
// their letters, case ignored, are equal or reverse complements of each other. A window that is
// its own reverse complement occurs twice at its place, read forward and as the reverse
// complement, so it is always reported: the generator never uses such a strand. A window that
// holds a letter other than a, c, g and t is no base strand.
struct StrandOccurrence {
    SizeType sequence = 0;
    SizeType position = 0; // start of the window in the sequence, from 0
    bool reverse = false;  // the window is the reverse complement of the strand

    bool operator==(const StrandOccurrence&) const = default;
};

struct DuplicateStrand {
    std::string strand; // the smaller of the two spellings, in lower case
    std::vector<StrandOccurrence> occurrences;

    bool operator==(const DuplicateStrand&) const = default;
};

// In the order in which the strands first occur, each strand's occurrences in pool order.
// A first pass finds the strands that repeat without keeping any window: up to k = 32 a strand is
// its 2-bit code, marked in a bitmap of 4^k bits where that is smaller than the list of all
// codes, which is sorted otherwise; above, a hash of the code stands for it and the letters of
// the candidates decide. The first pass needs the smaller of 4^k/8 bytes and 16 bytes a window;
// the second keeps only the occurrences that are reported.
std::vector<DuplicateStrand> findDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k);
// The same for sequence texts, which may hold other letters: the ambiguity codes of templates,
// whose windows are then no base strands.
std::vector<DuplicateStrand> findDuplicateStrands(const std::vector<std::string>& texts, SizeType k);
