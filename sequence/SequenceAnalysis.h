#pragma once

#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

// The derived properties that are shown and exported for every pool sequence: length, GC
// content, Tm under the given conditions and the lengths of the four structure scans.
struct SequenceAnalysis {
    SizeType length = 0;
    SYS_DOUBLE gcContent = 0.0;
    SYS_DOUBLE tm = 0.0;
    SizeType hairpin = 0;
    SizeType palindrome = 0;
    SizeType dimer = 0;
    SizeType rcRepeat = 0;

    static SequenceAnalysis of(const SYSDNA& sequence, const TmConditions& conditions);
};
