#pragma once

#include <cstddef>
#include <string_view>

// Distances between two sequences, case ignored. Barcodes read back by sequencing are told apart
// by them: a set whose members are at least D apart corrects (D - 1) / 2 substitutions (Hamming)
// or also insertions and deletions (edit distance).

// Positions where two sequences of one length differ; `limit` when they differ in at least
// `limit` positions or their lengths differ.
std::size_t hammingDistanceBelow(std::string_view a, std::string_view b, std::size_t limit);

// Levenshtein distance with unit costs for a substitution, an insertion and a deletion; `limit`
// when it is `limit` or more. Only the band of `limit` diagonals either side of the main one is
// filled, so that the cost is O(min(|a|, |b|) * limit).
std::size_t editDistanceBelow(std::string_view a, std::string_view b, std::size_t limit);
