#pragma once

#include "framework/SYSTypes.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class DistanceKind { Hamming, Edit };

struct ClosePair {
    SizeType first = 0;  // the smaller of the two indices
    SizeType second = 0;
    SizeType distance = 0;

    bool operator==(const ClosePair&) const = default;
};

// Every pair of sequences closer than minDistance (Hamming: only sequences of one length are
// compared), ordered by first, then second. Sequences are compared only where they share one of
// their DistanceKeys, found in a table of every sequence's keys sorted on all cores; where those
// keys would be more than maxKeys (long sequences at a large edit distance), every pair is
// compared instead.
class ClosePairs {
public:
    static constexpr std::uint64_t kMaxKeys = std::uint64_t{1} << 26;

    static std::vector<ClosePair> find(std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance,
                                       std::uint64_t maxKeys = kMaxKeys);
};
