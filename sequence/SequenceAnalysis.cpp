#include "sequence/SequenceAnalysis.h"

SequenceAnalysis SequenceAnalysis::of(const SYSDNA& sequence, const TmConditions& conditions)
{
    SequenceAnalysis analysis;
    analysis.length = sequence.Length();
    analysis.gcContent = sequence.GCContent();
    analysis.tm = sequence.Tm(conditions);
    analysis.hairpin = sequence.LongestHairpin().Length();
    analysis.palindrome = sequence.LongestPalindrome().Length();
    analysis.dimer = sequence.MostStableDimer().Length();
    analysis.rcRepeat = sequence.LongestRCRepeat().Length();
    return analysis;
}
