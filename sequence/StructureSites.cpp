#include "sequence/StructureSites.h"

#include "sequence/NucleotideCodes.h"
#include "sequence/PalindromeSearch.h"
#include "sequence/StretchSearch.h"

namespace {

// A run against the reverse complement r of s: r[k] is the complement of s[L - 1 - k], so the
// partner of a run of length m at r[k] is s[L - k - m ... L - k - 1].
Site partnerInReverse(const Stretch& run, SizeType length)
{
    if (run.length == 0)
        return {};
    return {length - run.startOther - run.length, run.length};
}

// The hairpin search keeps no place in the suffix: the other arm is the first stretch after the
// arm that is its reverse complement, which the stem's rule guarantees.
Site otherArm(const NucleotideCodes::Codes& codes, const Site& arm)
{
    if (arm.length == 0)
        return {};
    for (SizeType start = arm.start + arm.length; start + arm.length <= codes.size(); ++start) {
        bool pairs = true;
        for (SizeType j = 0; pairs && j < arm.length; ++j)
            pairs = codes[start + j] == NucleotideCodes::complement(codes[arm.start + arm.length - 1 - j]);
        if (pairs)
            return {start, arm.length};
    }
    return {};
}

} // namespace

StructureSites StructureSites::of(const SYSDNA& sequence)
{
    const NucleotideCodes::Codes codes = NucleotideCodes::of(sequence);
    const NucleotideCodes::Codes reverse = NucleotideCodes::reverseComplement(codes);
    const SizeType length = sequence.length();
    StructureSites sites;
    const auto [stem, dimer] = StretchSearch::stemAndCommonRun(codes, reverse);
    sites.hairpin = {stem.startThis, stem.length};
    sites.hairpinPartner = otherArm(codes, sites.hairpin);
    const Stretch palindrome = PalindromeSearch::longest(codes);
    sites.palindrome = {palindrome.startThis, palindrome.length};
    sites.dimer = {dimer.startThis, dimer.length};
    sites.dimerPartner = partnerInReverse(dimer, length);
    const Stretch repeat = StretchSearch::longestCommonRun(codes, NucleotideCodes::complement(codes));
    sites.rcRepeat = {repeat.startThis, repeat.length};
    sites.rcRepeatPartner = {repeat.length == 0 ? 0 : repeat.startOther, repeat.length};
    return sites;
}
