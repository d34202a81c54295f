#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Keys that two sequences closer than a distance D always share, so that only sequences with a
// key in common need to be compared.
//
// Hamming: a sequence of length L is cut into B = min(D + 1, L) blocks of near-equal length. Fewer
// than D substitutions leave E = B - D + 1 blocks untouched, so two sequences of one length closer
// than D share E blocks at the same places; each choice of E blocks is a key. Two blocks in a key
// (rather than one of D blocks) make the keys long enough to be rare. (With D > L every pair of
// one length is closer; its key is the length.)
//
// Edit distance: the sequence with up to D - 1 of its letters deleted, each spelling one key. An
// alignment of s substitutions, i insertions and d deletions becomes one spelling when the
// substituted and deleted letters are taken from the first sequence and the substituted and
// inserted ones from the second, and s + d and s + i are each at most the distance.
//
// Keys are 64-bit hashes of the letters, case ignored: a collision only adds a comparison.
class DistanceKeys {
public:
    static std::vector<std::uint64_t> hammingBlocks(std::string_view text, std::size_t minDistance);
    // Sorted and without repeats.
    static std::vector<std::uint64_t> deletions(std::string_view text, std::size_t minDistance);
    // How many spellings deletions() makes at most for a length: the sum of C(length, j) for j up
    // to minDistance - 1, saturated at `cap`.
    static std::uint64_t deletionCount(std::size_t length, std::size_t minDistance, std::uint64_t cap);
};
