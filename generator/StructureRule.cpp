#include "generator/StructureRule.h"

#include "sequence/AsciiCase.h"
#include "sequence/BaseCode.h"
#include "sequence/StructureScans.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace {

// The longest run of one letter, either case.
SizeType longestRun(const SYSDNA& seq)
{
    const std::string_view letters = seq.letters();
    SizeType longest = 0;
    SizeType run = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        run = i > 0 && toLowerAscii(letters[i]) == toLowerAscii(letters[i - 1]) ? run + 1 : 1;
        longest = run > longest ? run : longest;
    }
    return longest;
}

bool exceeds(SizeType bound, SizeType length) { return bound != 0 && length > bound; }

// Whether codes[at ... at + k - 1] is the reverse complement of codes[of ... of + k - 1].
bool reverseComplementAt(const std::uint8_t* codes, SizeType at, SizeType of, SizeType k)
{
    for (SizeType t = 0; t < k; ++t)
        if (codes[at + t] != BaseCode::complement(codes[of + k - 1 - t]))
            return false;
    return true;
}

// Whether codes[at ... at + k - 1] is the position-wise complement of codes[of ... of + k - 1].
bool complementAt(const std::uint8_t* codes, SizeType at, SizeType of, SizeType k)
{
    for (SizeType t = 0; t < k; ++t)
        if (codes[at + t] != BaseCode::complement(codes[of + t]))
            return false;
    return true;
}

// A hairpin stem of k bases whose second arm ends at the last base: a first arm that ends before
// the second begins.
bool stemEndsAt(const std::uint8_t* codes, SizeType length, SizeType k)
{
    if (length < 2 * k)
        return false;
    const SizeType arm = length - k;
    for (SizeType at = 0; at + k <= arm; ++at)
        if (reverseComplementAt(codes, at, arm, k))
            return true;
    return false;
}

// A stretch of k bases that ends at the last base and whose reverse complement (reverse) or
// complement (!reverse) starts anywhere in the prefix.
bool pairEndsAt(const std::uint8_t* codes, SizeType length, SizeType k, bool reverse)
{
    if (length < k)
        return false;
    const SizeType last = length - k;
    for (SizeType at = 0; at <= last; ++at)
        if (reverse ? reverseComplementAt(codes, at, last, k) : complementAt(codes, at, last, k))
            return true;
    return false;
}

bool runEndsAt(const std::uint8_t* codes, SizeType length, SizeType k)
{
    if (length < k)
        return false;
    for (SizeType t = length - k; t + 1 < length; ++t)
        if (codes[t] != codes[length - 1])
            return false;
    return true;
}

} // namespace

StructureRule::StructureRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&)
    : m_hairpin(lengthOf(constraints.maxHairpin)),
      m_palindrome(lengthOf(constraints.maxPalindrome)),
      m_dimer(lengthOf(constraints.maxDimer)),
      m_rcRepeat(lengthOf(constraints.maxRCRepeat)),
      m_run(lengthOf(constraints.maxRun))
{
}

SizeType StructureRule::lengthOf(SYS_DOUBLE bound)
{
    return bound >= 1.0 ? static_cast<SizeType>(std::floor(bound)) : 0;
}

bool StructureRule::admits(const SYSDNA& seq) const
{
    if (!active())
        return true;
    if (exceeds(m_run, longestRun(seq)))
        return false;
    if (!m_hairpin && !m_palindrome && !m_dimer && !m_rcRepeat)
        return true;
    const StructureScans scans(seq);
    return !exceeds(m_hairpin, scans.hairpin().length) && !exceeds(m_palindrome, scans.palindrome().length) &&
           !exceeds(m_dimer, scans.dimer().length) && !exceeds(m_rcRepeat, scans.rcRepeat().length);
}

bool StructureRule::extends(const std::uint8_t* codes, SizeType length) const
{
    if (m_run && runEndsAt(codes, length, m_run + 1))
        return false;
    // Trimming a base from each end of a palindrome leaves one, so the shortest even length above
    // the bound decides.
    const SizeType palindrome = (m_palindrome + 2) / 2 * 2;
    if (m_palindrome && length >= palindrome &&
        reverseComplementAt(codes, length - palindrome, length - palindrome, palindrome))
        return false;
    if (m_hairpin && stemEndsAt(codes, length, m_hairpin + 1))
        return false;
    if (m_dimer && pairEndsAt(codes, length, m_dimer + 1, true))
        return false;
    return !(m_rcRepeat && pairEndsAt(codes, length, m_rcRepeat + 1, false));
}
