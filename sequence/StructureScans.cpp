#include "sequence/StructureScans.h"

#include "sequence/PalindromeSearch.h"
#include "sequence/StretchSearch.h"

// Members initialise in declaration order, so m_codes must stay declared before
// m_reverseComplement, which is computed from it.
StructureScans::StructureScans(const SYSBasicString<SYSDNAChar>& sequence)
    : m_codes(NucleotideCodes::of(sequence)), m_reverseComplement(NucleotideCodes::reverseComplement(m_codes))
{
}

Stretch StructureScans::hairpin() const
{
    return StretchSearch::longestStemBeforeSplit(m_codes, m_reverseComplement);
}

std::pair<Stretch, Stretch> StructureScans::hairpinAndDimer() const
{
    return StretchSearch::stemAndCommonRun(m_codes, m_reverseComplement);
}

Stretch StructureScans::palindrome() const
{
    return PalindromeSearch::longest(m_codes);
}

Stretch StructureScans::dimer() const
{
    return StretchSearch::longestCommonRun(m_codes, m_reverseComplement);
}

Stretch StructureScans::rcRepeat() const
{
    return StretchSearch::longestCommonRun(m_codes, NucleotideCodes::complement(m_codes));
}
