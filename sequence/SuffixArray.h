#pragma once

#include <cstdint>
#include <vector>

// The suffix array of a byte text, by induced sorting (SA-IS): linear time, and beside the text
// and the array itself only a bit per position and the buckets of the reduced problem, which
// is solved in the array's own space. Texts of up to 2^31 - 1 positions.
class SuffixArray {
public:
    using Index = std::int32_t;

    // The start positions of text's suffixes in lexicographic order. The text must end with a 0
    // that occurs nowhere else, and its symbols must lie below alphabet.
    static std::vector<Index> of(const std::vector<std::uint8_t>& text, Index alphabet);
};
