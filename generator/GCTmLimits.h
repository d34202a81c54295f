#pragma once

#include "generator/BoundInterval.h"
#include "sequence/TmConditions.h"

class SYSDNA;

// The bounds on the GC content (fractions) and the melting temperature (degrees Celsius) of one
// sequence.
struct GCTmLimits {
    BoundInterval gc;
    BoundInterval tm;

    // The exact test of a complete sequence: its GC content or melting temperature refuses it
    // only by lying beyond a bound.
    bool admits(const SYSDNA& seq, const TmConditions& conditions) const;

    bool operator==(const GCTmLimits&) const = default;
};
