#pragma once

#include "sequence/SYSDNA.h"

// A stretch of a sequence: where it starts (from 0) and how long it is; length 0 for none.
struct Site {
    SizeType start = 0;
    SizeType length = 0;

    bool operator==(const Site&) const = default;
};

// Where the stretches of the four structure scans lie in a sequence, and where each one's
// partner lies: the hairpin's other arm (the reverse complement, after it), the stretch that the
// dimer pairs with on an antiparallel copy (its reverse complement), and the stretch whose
// complement the reverse-complement repeat is. A palindrome is its own partner. The stretches are
// those that the scans of SYSDNA return.
struct StructureSites {
    Site hairpin;
    Site hairpinPartner;
    Site palindrome;
    Site dimer;
    Site dimerPartner;
    Site rcRepeat;
    Site rcRepeatPartner;

    static StructureSites of(const SYSDNA& sequence);
};
