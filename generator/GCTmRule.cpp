#include "generator/GCTmRule.h"

#include "generator/BaseSets.h"

GCTmRule::GCTmRule(const GenerationConstraints& constraints, const TmConditions& conditions,
                   const SequenceBounds& bounds)
    : m_pBounds(&bounds), m_conditions(conditions)
{
    if (!(constraints.gcMin <= 0.0 && constraints.gcMax >= 1.0))
        m_gcTarget = (constraints.gcMin + constraints.gcMax) / 2.0;
}

bool GCTmRule::Plain::admits(const SYSDNA& seq, SizeType i) const
{
    return m_pRule->limits(i).admits(seq, m_pRule->conditions());
}

void GCTmRule::Search::begin(SizeType n, SizeType i)
{
    const PrefixBounds::Limits limits = m_pRule->limits(i);
    if (m_pPrefixBounds && !m_pPrefixBounds->isFor(n, limits))
        m_pPrefixBounds.reset();
    m_nLength = n;
    m_limits = limits;
    m_vecPrefixes.resize(n + 1);
}

const PrefixBounds& GCTmRule::Search::prefixBounds()
{
    if (!m_pPrefixBounds)
        m_pPrefixBounds = std::make_unique<PrefixBounds>(m_nLength, m_limits, m_pRule->conditions());
    return *m_pPrefixBounds;
}

// The count of c and g decides the GC content; a margin leaves the rounding to the exact test,
// which only candidates within the bounds by their count reach.
bool GCTmRule::Search::admits(const Candidate& candidate) const
{
    const SizeType n = candidate.length();
    const std::uint8_t* const codes = candidate.codes();
    unsigned gcCount = 0;
    for (SizeType i = 0; i < n; ++i)
        gcCount += kStrongBases >> codes[i] & 1;
    const double share = static_cast<double>(gcCount) / static_cast<double>(n);
    if (share < m_limits.gcMin - 1e-9 || share > m_limits.gcMax + 1e-9)
        return false;
    return m_limits.admits(candidate.sequence(), m_pRule->conditions());
}
