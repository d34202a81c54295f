#pragma once

#include "framework/SYSTypes.h"
#include "generator/ClosePairs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sequences that a run has to keep its distance from, indexed by their DistanceKeys so that
// a candidate is compared only with those that share a key with it. Grows as sequences are added;
// keeps its own copy of their letters.
//
// The keys sit in one open-addressing table of 64-bit slots, each the upper half of a key and
// the sequence's number plus one (0 marks an empty slot), at most half full; a table that grows
// takes every sequence's keys again from its letters.
class DistanceIndex {
public:
    DistanceIndex(DistanceKind kind, SizeType minDistance) : m_kind(kind), m_nMinDistance(minDistance) {}

    SizeType size() const { return static_cast<SizeType>(m_ends.size()); }
    void add(std::string_view text);
    // Whether some sequence added is closer to text than the distance.
    bool hasCloser(std::string_view text) const;

private:
    std::vector<std::uint64_t> keysOf(std::string_view text) const;
    std::string_view textOf(SizeType sequence) const;
    void place(std::uint64_t key, SizeType sequence);
    // To a table for at least this many keys.
    void grow(std::size_t entries);

    DistanceKind m_kind;
    SizeType m_nMinDistance;
    std::string m_letters;
    std::vector<std::size_t> m_ends; // sequence i's letters end at m_ends[i]
    std::vector<std::uint64_t> m_slots;
    std::size_t m_nUsed = 0;
};
