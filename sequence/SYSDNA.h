#pragma once

#include "sequence/SYSDNAChar.h"
#include "sequence/SYSDNACharEx.h"
#include "sequence/SYSXNA.h"
#include "sequence/Stretch.h"
#include "sequence/TmConditions.h"
#include "sequence/TmMethod.h"

SYS_DECLARE_META(SYSDNAMeta, SYSXNAMeta<SYSDNAChar>);

// A plain DNA sequence with its analyses: composition and melting temperature, comparison with
// other sequences and scans for secondary structure. Comparisons ignore case.
class SYSDNA : public SYSObjectImpl<SYSDNA, SYSXNA<SYSDNAChar>, SYSDNAMeta> {
public:
    using SYSObjectImpl::SYSObjectImpl;
    SYSDNA() = default;
    // A template whose every position holds a valid code. Throws SYSException
    // "SYSDNA::SYSDNA (const SYSXNA<SYSDNAChar>& rhs): Conversion impossible" otherwise; a c g t
    // keep letter and case, every ambiguity code becomes the marker x.
    explicit SYSDNA(const SYSXNA<SYSDNACharEx>& rhs);

    // Hides the base version to give a SYSDNA.
    SYSDNA SubSequence(SizeType nStart, SizeType nLength) const;
    // Grows by copies of nucleotide or cuts to nLength.
    void Resize(SizeType nLength, const SYSDNAChar& nucleotide);

    void ReverseComplement();
    SYSDNA GetReverseComplement() const;
    void Reverse();
    SYSDNA GetReverse() const;
    bool IsSelfComplementary() const;

    // Exactly nA a, nC c, nG g and nT t (lower case), shuffled with the C runtime's rand():
    // for i = 1 ... n - 1 position i is swapped with position r mod i. r is rand() & 0x7FFF;
    // for i above 32767 further 15-bit draws are appended below the first ones (r = r << 15 |
    // (rand() & 0x7FFF)) until the draw's range, 2^15k - 1, is at least i.
    void FillRandom(SizeType nA, SizeType nC, SizeType nG, SizeType nT);

    // Fraction of positions holding c or g; 0 for the empty sequence.
    SYS_DOUBLE GCContent() const;

    // Melting temperatures in degrees Celsius; concentrations in mol/l.
    // Tm dispatches on methodForLength(eMethod, L): Automatic (and any value outside TmMethod)
    // chooses by the length L, Wallace for L < 13, GCPercent for L > 50, NNBreslauer otherwise.
    // Arguments are not checked: a salt or sample concentration <= 0 gives -inf or NaN.
    SYS_DOUBLE Tm(SYS_DOUBLE fSampleConc, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc, TmMethod eMethod) const;
    SYS_DOUBLE Tm(const TmConditions& conditions) const;
    // Wallace rule: 4 per c/g, 2 per other position, + 16.6 log10(salt) - 0.62 formamide.
    SYS_DOUBLE TmWallace(SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const;
    // 81.5 + 16.6 log10(salt) + 0.41 (100 GC) - 500 / L - 0.62 formamide; 0 when empty.
    SYS_DOUBLE TmGCPercent(SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const;
    // Two-state nearest-neighbour model:
    //   Tm = 1000 dH / (dS + R ln(f sample)) - 273.15 + k log10(salt) - 0.62 formamide
    // with dH = dH0 - sum of stacking enthalpies (kcal/mol), dS = dS0 - sum of stacking entropies
    // (cal/(mol K)), R = 1.987 cal/(mol K), and initiation terms dH0, dS0, concentration factor f
    // and salt coefficient k of the method (NNBreslauer, NNSugimoto, NNSantaLucia; any other
    // value is taken as NNBreslauer).
    SYS_DOUBLE TmNearestNeighbor(SYS_DOUBLE fSampleConc, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc,
                                 TmMethod eMethod) const;

    // Comparison along diagonals, which are visited in this order: the other sequence shifted by
    // length(other) - 1 down to 1, then this sequence shifted by 0 up to length(this) - 1. On
    // ties the first diagonal, and within it the first stretch, wins.
    Stretch LongestCommonStretch(const SYSDNA& other) const;
    // The longest this[startThis ...] whose reverse complement is other[startOther ...].
    Stretch LongestComplementaryStretch(const SYSDNA& other) const;
    // Matching positions where this[nShiftThis + j] faces other[nShiftOther + j].
    SizeType MatchCount(const SYSDNA& other, SizeType nShiftOther, SizeType nShiftThis) const;
    SizeType MaxMatchCount(const SYSDNA& other) const;
    // MaxMatchCount, as a single-precision number divided by the shorter length (the division
    // in single precision too); 0 when either sequence is empty.
    SYS_DOUBLE Homology(const SYSDNA& other) const;

    // Whether this[nStart ... nStart + nLength - 1] is its own reverse complement (odd lengths
    // never are, length 0 is). Throws SYSExceptionRange when the stretch does not fit.
    bool IsPalindrome(SizeType nStart, SizeType nLength) const;
    // One arm of the longest hairpin stem (arms may touch); ties go to the smallest split point.
    SYSDNA LongestHairpin() const;
    // The longest stretch that is its own reverse complement; the leftmost on ties.
    SYSDNA LongestPalindrome() const;
    // The longest stretch that pairs with a stretch of an antiparallel copy of the sequence.
    SYSDNA MostStableDimer() const;
    // The longest stretch whose complement, read in the same direction, also occurs.
    SYSDNA LongestRCRepeat() const;

    bool operator==(const SYSDNA& rhs) const { return SYSXNA::operator==(rhs); }

private:
    SYSDNA stretchOf(const Stretch& stretch) const;
};
