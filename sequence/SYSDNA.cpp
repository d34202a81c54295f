#include "sequence/SYSDNA.h"

#include "framework/SYSException.h"
#include "framework/SYSExceptionRange.h"
#include "sequence/NNInitiation.h"
#include "sequence/NucleotideCodes.h"
#include "sequence/StretchSearch.h"
#include "sequence/StructureScans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

bool isGC(char letter)
{
    const char lower = toLowerAscii(letter);
    return lower == 'c' || lower == 'g';
}

bool isAT(char letter)
{
    const char lower = toLowerAscii(letter);
    return lower == 'a' || lower == 't';
}

// Whether each of the first count letters equals, case ignored, the complement of the letter as
// far from the end.
bool facesComplement(std::string_view letters, std::size_t count)
{
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    const std::size_t last = letters.size() - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (!SYSDNAChar::equalLetters(letters[i], meta.complementOf(letters[last - i])))
            return false;
    return true;
}

// A draw from rand() covering 0 ... at least bound: 15 bits per call, earlier bits high.
std::uint64_t drawCovering(std::uint64_t bound)
{
    std::uint64_t draw = static_cast<std::uint64_t>(std::rand() & 0x7FFF);
    // A bound of 40000 exceeds 32767, so a second call is made and the draw has 30 bits. The
    // number of calls to rand() thus depends on the bound, and changing it would change the
    // sequence that a given seed yields.
    for (std::uint64_t range = 0x7FFF; range < bound; range = range << 15 | 0x7FFF)
        draw = draw << 15 | static_cast<std::uint64_t>(std::rand() & 0x7FFF);
    return draw;
}

NNInitiation nnInitiation(const SYSDNA& sequence, TmMethod method)
{
    const std::string_view letters = sequence.letters();
    const bool terminalAT = !letters.empty() && isAT(letters[0]);
    const bool anyGC = std::any_of(letters.begin(), letters.end(), isGC);
    return NNInitiation::of(method, sequence.IsSelfComplementary(), terminalAT, anyGC);
}

} // namespace

SYSDNA::SYSDNA(const SYSXNA<SYSDNACharEx>& rhs)
{
    const std::string_view codes = rhs.letters();
    const SYSDNACharExMeta& codeMeta = SYSDNACharEx::classMeta();
    if (!std::all_of(codes.begin(), codes.end(), [&](char code) { return codeMeta.isValidLetter(code); }))
        throw SYSException("SYSDNA::SYSDNA (const SYSXNA<SYSDNAChar>& rhs): Conversion impossible");
    resize(codes.size());
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    std::transform(codes.begin(), codes.end(), letterData(),
                   [&](char code) { return meta.isValidLetter(code) ? code : meta.InvalidNucleotide(); });
}

SYSDNA SYSDNA::SubSequence(SizeType nStart, SizeType nLength) const
{
    // The qualified call reaches the base version; an unqualified one would call this method again
    // without end.
    return SYSDNA(SYSXNA::SubSequence(nStart, nLength));
}

void SYSDNA::Resize(SizeType nLength, const SYSDNAChar& nucleotide)
{
    resize(nLength, nucleotide);
}

void SYSDNA::ReverseComplement()
{
    // The complement table gives a valid letter or NUL, both of which validation keeps.
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    char* letters = letterData();
    std::transform(letters, letters + size(), letters, [&](char letter) { return meta.complementOf(letter); });
    Reverse();
}

SYSDNA SYSDNA::GetReverseComplement() const
{
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    const std::string_view from = letters();
    SYSDNA result;
    result.resize(from.size());
    std::transform(from.rbegin(), from.rend(), result.letterData(),
                   [&](char letter) { return meta.complementOf(letter); });
    return result;
}

void SYSDNA::Reverse()
{
    char* letters = letterData();
    std::reverse(letters, letters + size());
}

SYSDNA SYSDNA::GetReverse() const
{
    const std::string_view from = letters();
    SYSDNA result;
    result.resize(from.size());
    std::reverse_copy(from.begin(), from.end(), result.letterData());
    return result;
}

bool SYSDNA::IsSelfComplementary() const
{
    // All positions are compared, not just half, so the middle letter of an odd length faces its
    // own complement; a c g and t fail that. The empty sequence counts as self-complementary.
    return facesComplement(letters(), size());
}

void SYSDNA::FillRandom(SizeType nA, SizeType nC, SizeType nG, SizeType nT)
{
    const SizeType n = nA + nC + nG + nT;
    Resize(n, SYSDNAChar('\0'));
    char* letters = letterData();
    // fill_n returns the end of the run it wrote, so each letter's run starts where the previous
    // one stopped, and letters has to be set back to the start before the shuffle.
    for (const auto& [letter, count] : {std::pair{'a', nA}, std::pair{'c', nC}, std::pair{'g', nG}, std::pair{'t', nT}})
        letters = std::fill_n(letters, count, letter);
    letters = letterData();
    // The partner is always below i, so no position is swapped with itself. For acg, i = 1 gives
    // cag, then i = 2 gives gac or cga.
    for (SizeType i = 1; i < n; ++i)
        std::swap(letters[i], letters[static_cast<SizeType>(drawCovering(i) % i)]);
}

SYS_DOUBLE SYSDNA::GCContent() const
{
    if (empty())
        return 0.0;
    const std::string_view all = letters();
    const auto gc = std::count_if(all.begin(), all.end(), isGC);
    return static_cast<SYS_DOUBLE>(gc) / static_cast<SYS_DOUBLE>(size());
}

SYS_DOUBLE SYSDNA::Tm(SYS_DOUBLE fSampleConc, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc, TmMethod eMethod) const
{
    const TmMethod method = methodForLength(eMethod, length());
    switch (method) {
    case Wallace:
        return TmWallace(fSaltConc, fFormamideConc);
    case GCPercent:
        return TmGCPercent(fSaltConc, fFormamideConc);
    default:
        return TmNearestNeighbor(fSampleConc, fSaltConc, fFormamideConc, method);
    }
}

SYS_DOUBLE SYSDNA::Tm(const TmConditions& conditions) const
{
    return Tm(conditions.sampleConc, conditions.saltConc, conditions.formamideConc, conditions.method);
}

SYS_DOUBLE SYSDNA::TmWallace(SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const
{
    SYS_DOUBLE tm = 0.0;
    // Whatever is not c or g counts 2, the marker included. At a salt concentration of 1 without
    // formamide, acgt gives 2 + 4 + 4 + 2 = 12.
    for (const char letter : letters())
        tm += isGC(letter) ? 4.0 : 2.0;
    return tm + 16.6 * std::log10(fSaltConc) - 0.62 * fFormamideConc;
}

SYS_DOUBLE SYSDNA::TmGCPercent(SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const
{
    // Guards the division by the length below.
    if (empty())
        return 0.0;
    // GCContent is a fraction and the formula wants percent. For 100 letters, half of them c or g,
    // at salt 1 without formamide: 81.5 + 0 + 20.5 - 5 = 97.
    return 81.5 + 16.6 * std::log10(fSaltConc) + 0.41 * (100.0 * GCContent()) -
           500.0 / static_cast<SYS_DOUBLE>(size()) - 0.62 * fFormamideConc;
}

SYS_DOUBLE SYSDNA::TmNearestNeighbor(SYS_DOUBLE fSampleConc, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc,
                                     TmMethod eMethod) const
{
    const TmMethod method = (eMethod == NNSugimoto || eMethod == NNSantaLucia) ? eMethod : NNBreslauer;
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    const std::string_view all = letters();
    SYS_DOUBLE enthalpy = 0.0;
    SYS_DOUBLE entropy = 0.0;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        enthalpy += meta.enthalpy(all[i], all[i + 1], method);
        entropy += meta.entropy(all[i], all[i + 1], method);
    }
    const NNInitiation initiation = nnInitiation(*this, method);
    const SYS_DOUBLE deltaH = initiation.enthalpy - enthalpy;
    const SYS_DOUBLE deltaS = initiation.entropy - entropy;
    return initiation.celsius(1000.0 * deltaH / (deltaS + initiation.sampleTerm(fSampleConc)), fSaltConc,
                              fFormamideConc);
}

Stretch SYSDNA::LongestCommonStretch(const SYSDNA& other) const
{
    return StretchSearch::longestCommonRun(NucleotideCodes::of(*this), NucleotideCodes::of(other));
}

Stretch SYSDNA::LongestComplementaryStretch(const SYSDNA& other) const
{
    const NucleotideCodes::Codes complement = NucleotideCodes::reverseComplement(NucleotideCodes::of(other));
    Stretch stretch = StretchSearch::longestCommonRun(NucleotideCodes::of(*this), complement);
    if (stretch.length > 0)
        stretch.startOther = other.length() - stretch.startOther - stretch.length;
    return stretch;
}

SizeType SYSDNA::MatchCount(const SYSDNA& other, SizeType nShiftOther, SizeType nShiftThis) const
{
    // The shift of other comes first. Both shifts have the same type, so swapping them would
    // compile unnoticed.
    return StretchSearch::matchCount(NucleotideCodes::of(*this), NucleotideCodes::of(other), nShiftOther, nShiftThis);
}

SizeType SYSDNA::MaxMatchCount(const SYSDNA& other) const
{
    return StretchSearch::maxMatchCount(NucleotideCodes::of(*this), NucleotideCodes::of(other));
}

SYS_DOUBLE SYSDNA::Homology(const SYSDNA& other) const
{
    const SizeType shorter = std::min(length(), other.length());
    if (shorter == 0)
        return 0.0;
    return static_cast<SYS_FLOAT>(MaxMatchCount(other)) / static_cast<SYS_FLOAT>(shorter);
}

bool SYSDNA::IsPalindrome(SizeType nStart, SizeType nLength) const
{
    if (static_cast<std::uint64_t>(nStart) + nLength > length())
        throw SYSExceptionRange("SYSDNA::IsPalindrome (const SizeType& nStart, const SizeType& nLength) const");
    return nLength % 2 == 0 && facesComplement(letters().substr(nStart, nLength), nLength / 2);
}

SYSDNA SYSDNA::LongestHairpin() const
{
    // This and the three scans below build a new StructureScans on each call; no result is kept,
    // so they stay right after the sequence is edited.
    return stretchOf(StructureScans(*this).hairpin());
}

SYSDNA SYSDNA::LongestPalindrome() const
{
    return stretchOf(StructureScans(*this).palindrome());
}

SYSDNA SYSDNA::MostStableDimer() const
{
    return stretchOf(StructureScans(*this).dimer());
}

SYSDNA SYSDNA::LongestRCRepeat() const
{
    return stretchOf(StructureScans(*this).rcRepeat());
}

SYSDNA SYSDNA::stretchOf(const Stretch& stretch) const
{
    // Only the side in this sequence is cut out; startOther is dropped, so a caller does not learn
    // where the partner stretch lies.
    return SubSequence(stretch.startThis, stretch.length);
}
