#include "generator/StrandWalk.h"

#include "generator/BitCount.h"
#include "generator/ReferenceStrands.h"
#include "sequence/BaseCode.h"

#include <string_view>

void StrandWalk::build(unsigned int k, MarkLayout layout)
{
    m_graph.build(k, m_context.rules.strands(k), layout);
}

void StrandWalk::forbidPoolStrands()
{
    forbidStrandsFrom(0);
    if (m_context.avoid)
        m_context.progress.setAvoided(m_context.avoid->forbidIn(m_graph));
}

std::optional<std::uint64_t> StrandWalk::pickStart(SizeType n)
{
    StartCandidates& candidates = m_graph.candidates();
    const unsigned int firstBases = m_context.rules.basesAt(0, n);
    while (!candidates.empty()) {
        const std::uint64_t v = candidates.select(m_context.rng.PickIndex(candidates.size()));
        if (!(firstBases >> m_graph.coding().firstBase(v) & 1)) {
            candidates.retire(v);
            continue;
        }
        return v;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> StrandWalk::chooseAmong(Step& step, unsigned int bases)
{
    unsigned int open = m_graph.openSuccessors(step.node) & bases & ~step.tried;
    if (open == 0)
        return std::nullopt;
    const unsigned int h = selectInWord(open, m_context.rng.PickIndex(std::uint64_t{bitCount(open)}));
    step.tried |= 1u << h;
    return m_graph.successor(step.node, h);
}

void StrandWalk::begin(std::uint64_t t)
{
    m_graph.markPairUsed(t);
    m_graph.candidates().retire(t);
}

// The sequence spelt by the path: the first strand, then the last base of every later one.
void StrandWalk::writePath(SYSDNA& seq) const
{
    const SizeType k = baseLength();
    char* const letters = seq.letterData();
    std::uint64_t v = m_vecPath.front().node;
    for (SizeType i = k; i-- > 0; v /= 4)
        letters[i] = BaseCode::letter(static_cast<unsigned>(v % 4));
    for (std::size_t w = 1; w < m_vecPath.size(); ++w)
        letters[w + k - 1] = BaseCode::letter(static_cast<unsigned>(m_vecPath[w].node & 3));
}

void StrandWalk::drain()
{
    StartCandidates& candidates = m_graph.candidates();
    for (const Step& step : m_vecPath) {
        candidates.retire(step.node);
        candidates.retire(m_graph.complement(step.node));
    }
    m_vecPath.clear();
}

// Every window of the sequences, by a code rolled along each.
void StrandWalk::forbidStrandsFrom(std::size_t first)
{
    const SizeType k = baseLength();
    const std::uint64_t mask = m_graph.nodeCount() - 1;
    for (std::size_t s = first; s < m_context.pool.size(); ++s) {
        std::uint64_t code = 0;
        const std::string_view letters = m_context.pool.content()[s].letters();
        for (SizeType i = 0; i < letters.size(); ++i) {
            code = ((code << 2) | BaseCode::digit(letters[i])) & mask;
            if (i + 1 >= k) {
                m_graph.forbid(code);
                m_graph.forbid(m_graph.complement(code));
            }
        }
    }
}
