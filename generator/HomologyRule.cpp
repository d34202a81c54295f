#include "generator/HomologyRule.h"

HomologyRule::HomologyRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&)
    : m_dBound(constraints.maxHomology)
{
}

HomologyRule::Plain::Plain(const HomologyRule& rule, const SYSVector<SYSDNA>& pool) : m_bActive(rule.active())
{
    m_filter.reset(&pool, rule.bound());
}

void HomologyRule::Search::begin(SizeType n, SizeType)
{
    if (!m_pRule->active())
        return;
    if (!m_pIndex || m_nIndexedLength != n) {
        m_pIndex = std::make_unique<HomologyIndex>(*m_pPool, m_pRule->bound(), n);
        m_nIndexedLength = n;
    }
    m_pIndex->catchUp();
}

bool HomologyRule::Search::admits(const Candidate& candidate)
{
    if (!m_pIndex)
        return true;
    if (++m_nTests == kWindow) {
        m_nTests /= 2;
        m_nFailures /= 2;
    }
    const bool exceeds = m_pIndex->exceeds(candidate.sequence(), candidate.codes());
    m_nFailures += exceeds ? 1 : 0;
    return !exceeds;
}
