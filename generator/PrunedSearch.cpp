#include "generator/PrunedSearch.h"

#include "generator/BitCount.h"
#include "generator/StrandWalk.h"
#include "sequence/BaseCode.h"

#include <bit>

PrunedSearch::PrunedSearch(BaseStrandGraph& graph, const SYSVector<SYSDNA>& pool, const Settings& settings)
    : m_graph(graph), m_pool(pool), m_settings(settings), m_random(settings.seed)
{
}

std::optional<SYSDNA> PrunedSearch::next(SizeType n, const PrefixBounds::Limits& limits,
                                         const std::atomic<SYS_INT>& cancel)
{
    if (n <= m_graph.baseLength())
        return std::nullopt;
    const PrefixBounds bounds(n, limits, m_settings.conditions);
    if (homologyActive() && (!m_pHomology || m_nIndexedLength != n)) {
        m_pHomology = std::make_unique<HomologyIndex>(m_pool, m_settings.maxHomology, n);
        m_nIndexedLength = n;
    }
    if (m_pHomology)
        m_pHomology->catchUp();
    m_vecCodes.assign(n, 0);
    StartCandidates& candidates = m_graph.candidates();
    while (!candidates.empty()) {
        if (cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const std::uint64_t v = candidates.select(m_random.below(candidates.size()));
        retire(v);
        retire(m_graph.complement(v));
        if (!startFeasible(v, bounds))
            continue;
        if (search(n, bounds, limits))
            return m_candidate;
    }
    return std::nullopt;
}

// The start's bases, their bounds and, for every q-gram within them, the homology of the prefix.
bool PrunedSearch::startFeasible(std::uint64_t v, const PrefixBounds& bounds)
{
    const unsigned k = m_graph.baseLength();
    if (m_settings.noFraying) {
        const unsigned first = m_graph.coding().firstBase(v);
        if (first == 0 || first == 3)
            return false;
    }
    PrefixBounds::Prefix prefix;
    for (unsigned i = 0; i < k; ++i) {
        const auto h = static_cast<unsigned>(v >> (2 * (k - 1 - i)) & 3);
        m_vecCodes[i] = static_cast<std::uint8_t>(h);
        prefix = bounds.extended(prefix, h);
        if (!bounds.feasible(prefix))
            return false;
    }
    m_vecPath.assign(1, {v, 0, prefix});
    return true;
}

bool PrunedSearch::search(SizeType n, const PrefixBounds& bounds, const PrefixBounds::Limits& limits)
{
    const SizeType k = m_graph.baseLength();
    const SizeType span = n - k;
    const std::uint64_t budget = m_nSteps + kBaseBudget + kBudgetPerPosition * span;
    mark(m_vecPath.front().node);
    while (!m_vecPath.empty() && m_nSteps < budget) {
        Level& level = m_vecPath.back();
        const SizeType w = m_vecPath.size() - 1;
        const bool last = m_settings.noFraying && w + 1 == span;
        unsigned open = m_graph.openSuccessors(level.node) & (last ? StrandWalk::kStrongBases : StrandWalk::kAllBases) & ~level.tried;
        bool advanced = false;
        while (open && !advanced) {
            ++m_nSteps;
            const unsigned h = chooseSuccessor(level.node, open);
            open &= ~(1u << h);
            level.tried |= 1u << h;
            const PrefixBounds::Prefix prefix = bounds.extended(level.prefix, h);
            if (!bounds.feasible(prefix))
                continue;
            const std::uint64_t u = m_graph.successor(level.node, h);
            // A node without an open successor ends every path through it; cheaper to see than homology.
            if (w + 1 < span && m_graph.openSuccessors(u) == 0)
                continue;
            m_vecCodes[w + k] = static_cast<std::uint8_t>(h);
            if (w + 1 < span && prunesByHomology() && m_pHomology->prefixExceeds(m_vecCodes.data(), w + k + 1))
                continue;
            m_vecPath.push_back({u, 0, prefix});
            mark(u);
            if (w + 1 < span || accepts(n, limits)) {
                advanced = true;
                continue;
            }
            unmark(u);
            m_vecPath.pop_back();
        }
        if (!advanced) {
            unmark(m_vecPath.back().node);
            m_vecPath.pop_back();
        } else if (m_vecPath.size() == span + 1) {
            for (const Level& step : m_vecPath) {
                retire(step.node);
                retire(m_graph.complement(step.node));
            }
            return true;
        }
    }
    for (const Level& step : m_vecPath)
        unmark(step.node);
    return false;
}

// Among the open successors, one of those with the fewest open successors of their own, at random:
// a path that first uses the nodes which few paths can still reach leaves the rest of the graph
// better connected, so that more sequences fit before the graph runs out.
unsigned PrunedSearch::chooseSuccessor(std::uint64_t node, unsigned open)
{
    unsigned fewest = 5, ties = 0;
    for (unsigned rest = open; rest; rest &= rest - 1) {
        const auto h = static_cast<unsigned>(std::countr_zero(rest));
        const unsigned onward = bitCount(m_graph.openSuccessors(m_graph.successor(node, h)));
        if (onward < fewest) {
            fewest = onward;
            ties = 0;
        }
        ties |= onward == fewest ? 1u << h : 0u;
    }
    std::uint64_t pick = m_random.below(bitCount(ties));
    for (; pick > 0; --pick)
        ties &= ties - 1;
    return static_cast<unsigned>(std::countr_zero(ties));
}

// The exact test of the complete candidate, as the walk's completion test makes it.
bool PrunedSearch::accepts(SizeType n, const PrefixBounds::Limits& limits)
{
    m_candidate.Resize(n, SYSDNAChar('a'));
    for (SizeType i = 0; i < n; ++i)
        m_candidate[i] = SYSDNAChar(BaseCode::letter(m_vecCodes[i]));
    const SYS_DOUBLE gc = m_candidate.GCContent();
    const SYS_DOUBLE tm = m_candidate.Tm(m_settings.conditions);
    if (gc < limits.gcMin || gc > limits.gcMax || tm < limits.tmMin || tm > limits.tmMax)
        return false;
    if (!m_pHomology)
        return true;
    if (++m_nHomologyTests == kHomologyWindow) {
        m_nHomologyTests /= 2;
        m_nHomologyFailures /= 2;
    }
    const bool exceeds = m_pHomology->exceeds(m_candidate, m_vecCodes.data());
    m_nHomologyFailures += exceeds ? 1 : 0;
    return !exceeds;
}

// Looking up the prefix's diagonals costs about as much as testing a complete candidate, so it
// pays only while complete candidates often fail the homology test.
bool PrunedSearch::prunesByHomology() const
{
    return m_pHomology && 4 * m_nHomologyFailures > m_nHomologyTests;
}

void PrunedSearch::mark(std::uint64_t v)
{
    m_graph.markUsed(v);
    m_graph.markUsed(m_graph.complement(v));
}

void PrunedSearch::unmark(std::uint64_t v)
{
    m_graph.unmark(v);
    m_graph.unmark(m_graph.complement(v));
}

void PrunedSearch::retire(std::uint64_t v)
{
    m_graph.candidates().retire(v);
}
