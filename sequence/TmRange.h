#pragma once

#include "framework/SYSTypes.h"
#include "sequence/TmConditions.h"

// The melting temperatures that sequences of one length can have, to tell before a search
// whether a Tm bound can be met at all.
struct TmRange {
    SYS_DOUBLE lowest;  // degrees Celsius; -inf when no bound is known
    SYS_DOUBLE highest; // degrees Celsius; +inf when no bound is known

    // The range of every sequence of n bases (n >= 1) with gcLeast to gcMost of them c or g, under
    // the conditions and the method they choose for n. Exact for Wallace's rule and the GC
    // percent, which depend on those counts only. For the nearest-neighbour methods it encloses
    // the true range: any stacks, any initiation, the GC counts left aside; the ends are found
    // by bisection on the temperature, each step the best walk over the stacks.
    static TmRange of(SizeType n, SizeType gcLeast, SizeType gcMost, const TmConditions& conditions);
};
