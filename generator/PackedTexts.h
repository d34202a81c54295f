#pragma once

#include "generator/DuplicateStrands.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The letters of a pool's texts in 2-bit codes, a quarter of a byte each, so that the strands
// that windows spell can be compared 32 bases at a time, read forward or as the reverse
// complement, without copying a window's letters. A letter that is no base packs as a: windows
// that hold one are no base strands.
class PackedTexts {
public:
    // Packs the texts' letters on all cores, for windows of k letters.
    PackedTexts(const std::vector<std::string_view>& texts, unsigned k);

    // Negative, 0 or positive as the strand read at a (its window, or the window's reverse
    // complement where a.reverse) comes before, equals or comes after the strand read at b, in
    // the order a < c < g < t.
    int compare(const StrandOccurrence& a, const StrandOccurrence& b) const;

private:
    // Bases 32 i to 32 i + 31 of the strand, base j at bits 2 (j mod 32); those beyond k are 0.
    std::uint64_t word(const StrandOccurrence& at, unsigned i) const;
    // The 32 bases from the pool's letter `letter` on, the first in the lowest bits.
    std::uint64_t bases(std::uint64_t letter) const;

    unsigned m_nK;
    std::vector<std::uint64_t> m_vecStarts; // letters before each text
    std::vector<std::uint64_t> m_vecWords;
};
