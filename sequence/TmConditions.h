#pragma once

#include "framework/SYSTypes.h"
#include "sequence/TmMethod.h"

// The conditions of a melting-temperature estimate; the defaults are those of a new pool.
struct TmConditions {
    SYS_DOUBLE sampleConc = 2e-7;   // mol/l, strand concentration
    SYS_DOUBLE saltConc = 0.05;     // mol/l
    SYS_DOUBLE formamideConc = 0.0; // mol/l
    TmMethod method = Automatic;

    bool operator==(const TmConditions&) const = default;
};
