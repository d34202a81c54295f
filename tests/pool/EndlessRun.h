#pragma once

#include "pool/CQuorvaneDoc.h"

// A run that goes on until it is cancelled: base strand length 11 leaves room for some 60,000
// sequences of length 40, and the homology test, active though it rejects almost nothing,
// compares every candidate with every sequence found before, so the run slows as it goes and
// lasts far longer than any test waits.
inline void configureEndlessRun(CQuorvaneDoc& doc)
{
    doc.setRequest({{{1000000, 40, 11}}, doc.request().randomSeed});
    doc.generator().SetMaxHomology(0.99);
}
