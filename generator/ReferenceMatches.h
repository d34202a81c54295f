#pragma once

#include "framework/SYSVector.h"
#include "generator/DuplicateStrands.h"
#include "generator/ReferenceStrands.h"
#include "sequence/SYSDNA.h"

#include <string>
#include <vector>

// A base strand of a pool that a reference holds too, read either way.
struct ReferenceMatch {
    std::string strand;          // the smaller of the two spellings, in lower case
    StrandOccurrence occurrence; // where the pool holds it
    std::size_t record = 0;      // the reference record that holds it first
    std::size_t position = 0;    // its first window there, from 0
};

// The longest strands matched: their codes fill 64 bits.
constexpr unsigned kLongestMatchedStrand = 32;

// Every window of k plain bases (k = 1 ... kLongestMatchedStrand) of the pool that occurs in the
// references in either orientation, in pool order, with the first place in the references. The
// pool's windows are kept in a table; the references are read once.
std::vector<ReferenceMatch> findReferenceMatches(const SYSVector<SYSDNA>& pool, const ReferenceStrands& references,
                                                 unsigned k);
