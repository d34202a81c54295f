#include "generator/BaseStrandGraph.h"

void BaseStrandGraph::build(unsigned k, const Rules& rules, MarkLayout layout)
{
    m_coding = StrandCoding(k);
    m_forbidden = ForbiddenMarks(k, rules, layout);
    m_used = NodeBitSet();
    m_candidates = StartCandidates();
}

void BaseStrandGraph::resetMarks()
{
    m_used = NodeBitSet(nodeCount(), m_forbidden.isDense() ? MarkLayout::Dense : MarkLayout::Sparse);
    m_candidates.reset(m_forbidden);
}
