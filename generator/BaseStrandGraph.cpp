#include "generator/BaseStrandGraph.h"

#include "generator/ParallelFor.h"

void BaseStrandGraph::build(unsigned k, const Rules& rules)
{
    m_coding = StrandCoding(k);
    m_forbidden = NodeBitSet(nodeCount());
    m_used = NodeBitSet();
    m_candidates = StartCandidates();
    forbidByRules(rules);
    forbidSelfComplementary();
    m_forbidden.setPadding();
}

void BaseStrandGraph::resetMarks()
{
    m_used = NodeBitSet(nodeCount());
    m_candidates.reset(m_forbidden);
}

void BaseStrandGraph::forbidByRules(const Rules& rules)
{
    const StrandRules::Masks masks(baseLength(), rules);
    if (masks.forbidsNothing())
        return;
    parallelFor(m_forbidden.wordCount(), [&](std::uint64_t w) { m_forbidden.word(w) = masks.forbiddenIn(w); });
}

void BaseStrandGraph::forbidSelfComplementary()
{
    if (baseLength() % 2)
        return;
    const unsigned half = baseLength() / 2;
    for (std::uint64_t x = 0; x < std::uint64_t{1} << (2 * half); ++x)
        forbid((x << (2 * half)) | StrandCoding::reverseComplement(x, half));
}
