#include "generator/GCTmRule.h"

#include "generator/BaseSets.h"
#include "generator/ConstraintTable.h"

namespace {

constexpr const ConstraintField& kGCMin = ConstraintTable::named("gcMin");
constexpr const ConstraintField& kTmMin = ConstraintTable::named("tmMin");

} // namespace

const std::size_t GCTmRule::kGCPair = SequenceBounds::pairOf(kGCMin);
const std::size_t GCTmRule::kTmPair = SequenceBounds::pairOf(kTmMin);

GCTmRule::GCTmRule(const GenerationConstraints& constraints, const TmConditions& conditions,
                   const SequenceBounds& bounds)
    : m_pBounds(&bounds), m_conditions(conditions)
{
    const BoundInterval gc = limitsOf(constraints).gc;
    if (!(gc.low <= 0.0 && gc.high >= 1.0))
        m_gcTarget = (gc.low + gc.high) / 2.0;
}

GCTmLimits GCTmRule::limitsOf(const GenerationConstraints& constraints)
{
    return {ConstraintTable::interval(constraints, kGCMin), ConstraintTable::interval(constraints, kTmMin)};
}

bool GCTmRule::Plain::admits(const SYSDNA& seq, SizeType i) const
{
    return m_pRule->limits(i).admits(seq, m_pRule->conditions());
}

void GCTmRule::Search::begin(SizeType n, SizeType i)
{
    const GCTmLimits limits = m_pRule->limits(i);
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
    if (!m_limits.gc.widened(1e-9).admits(share))
        return false;
    return m_limits.admits(candidate.sequence(), m_pRule->conditions());
}
