#include "sequence/SequenceAnalysis.h"

#include "sequence/StructureScans.h"

SequenceAnalysis SequenceAnalysis::of(const SYSDNA& sequence, const TmConditions& conditions)
{
    SequenceAnalysis analysis;
    analysis.length = sequence.length();
    analysis.gcContent = sequence.GCContent();
    analysis.tm = sequence.Tm(conditions);
    const StructureScans scans(sequence);
    const auto [hairpin, dimer] = scans.hairpinAndDimer();
    analysis.hairpin = hairpin.length;
    analysis.palindrome = scans.palindrome().length;
    analysis.dimer = dimer.length;
    analysis.rcRepeat = scans.rcRepeat().length;
    return analysis;
}
