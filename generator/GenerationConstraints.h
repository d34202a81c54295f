#pragma once

#include "framework/SYSTypes.h"

// What a run's new sequences must honour besides uniqueness: bounds on the GC content and the
// melting temperature of a whole sequence, on the GC content of every base strand, the highest
// homology to the pool, the five strand bans, and bounds on structure and runs. GC contents and the homology are fractions in
// [0, 1], temperatures degrees Celsius, all bounds inclusive; a homology of 1.0 or above switches
// its test off. A flag is 0 for off and any other value for on, and keeps the value it was given.
//
// The searches never read these fields; they ask the rules that a run builds from them
// (SequenceRules).
//
// The defaults are those of a new generator. A parameter record starts from its own (a Tm
// maximum of 100 rather than 150), which its class keeps.
//
// ConstraintTable describes every field once, under the names by which the command line, Python,
// the parameter and pool files and the wizard read and write it; a new field needs its row there.
struct GenerationConstraints {
    SYS_DOUBLE gcMin = 0.0;
    SYS_DOUBLE gcMax = 1.0;
    SYS_DOUBLE tmMin = 0.0;
    SYS_DOUBLE tmMax = 150.0;
    SYS_DOUBLE baseGCMin = 0.0;
    SYS_DOUBLE baseGCMax = 1.0;
    SYS_DOUBLE maxHomology = 1.0;
    SYS_INT noGGG = 0;     // no ggg or ccc
    SYS_INT noFraying = 0; // c or g at both ends
    SYS_INT noAUG = 0;     // no atg or cat
    SYS_INT noGUG = 0;     // no gtg or cac
    SYS_INT noUUG = 0;     // no ttg or caa
    // Bounds on a whole sequence's structure, as the pool list measures it (StructureScans), and
    // on its longest run of one base; lengths in bases, 0 for no bound.
    SYS_DOUBLE maxHairpin = 0.0;
    SYS_DOUBLE maxPalindrome = 0.0;
    SYS_DOUBLE maxDimer = 0.0;
    SYS_DOUBLE maxRCRepeat = 0.0;
    SYS_DOUBLE maxRun = 0.0;
    // Least Hamming distance (to the sequences of its length) and edit distance between a new
    // sequence and every other of the pool; 0 for none.
    SYS_DOUBLE minHamming = 0.0;
    SYS_DOUBLE minEdit = 0.0;

    bool operator==(const GenerationConstraints&) const = default;
};
