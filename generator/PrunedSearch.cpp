#include "generator/PrunedSearch.h"

#include "generator/BaseSets.h"
#include "generator/BitCount.h"

#include <algorithm>
#include <bit>

PrunedSearch::PrunedSearch(BaseStrandGraph& graph, const SYSVector<SYSDNA>& pool, const SequenceRules& rules,
                           std::uint64_t seed)
    : m_graph(graph), m_random(seed), m_test(rules, pool)
{
}

PrunedSearch::Pattern PrunedSearch::Pattern::free(SizeType n, const SequenceRules& rules)
{
    Pattern pattern{std::vector<unsigned>(n), std::vector<bool>(n, false)};
    for (SizeType i = 0; i < n; ++i)
        pattern.allowed[i] = rules.basesAt(i, n);
    return pattern;
}

std::optional<SYSDNA> PrunedSearch::next(const Pattern& pattern, SizeType i, const std::atomic<SYS_INT>& cancel)
{
    const SizeType n = pattern.allowed.size();
    if (n < m_graph.baseLength())
        return std::nullopt;
    m_test.begin(n, i);
    m_vecCodes.assign(n, 0);
    m_vecStartAllowed.assign(pattern.allowed.begin(), pattern.allowed.begin() + m_graph.baseLength());
    while (!cancel.load(std::memory_order_relaxed)) {
        const std::optional<std::uint64_t> v = pickStart(pattern);
        if (!v)
            return std::nullopt;
        if (startFeasible(*v, pattern) && search(pattern))
            return m_test.candidate();
    }
    return std::nullopt;
}

// A start whose window a template fixes is that window's strand, even though it is forbidden.
// Where only the end rule narrows the first base, a candidate is drawn among all and one that
// breaks the rule is retired, as the walk retires it; a narrower pattern draws among the
// candidates that fit it, since those that do not may still start another template.
std::optional<std::uint64_t> PrunedSearch::pickStart(const Pattern& pattern)
{
    StartCandidates& candidates = m_graph.candidates();
    const unsigned k = m_graph.baseLength();
    std::optional<std::uint64_t> v;
    if (pattern.fixed.front()) {
        std::uint64_t code = 0;
        for (unsigned i = 0; i < k; ++i)
            code = code << 2 | static_cast<unsigned>(std::countr_zero(pattern.allowed[i]));
        if (!m_graph.isUsed(code) && !candidates.isRetired(code))
            v = code;
    } else if (std::all_of(m_vecStartAllowed.begin() + 1, m_vecStartAllowed.end(),
                           [](unsigned bases) { return bases == kAllBases; }) &&
               (m_vecStartAllowed.front() | kStrongBases) == m_vecStartAllowed.front()) {
        if (!candidates.empty())
            v = candidates.select(m_random.below(candidates.size()));
    } else if (const std::uint64_t count = candidates.countMatching(m_vecStartAllowed)) {
        v = candidates.selectMatching(m_vecStartAllowed, m_random.below(count));
    }
    if (v) {
        retire(*v);
        retire(m_graph.complement(*v));
    }
    return v;
}

// The start's bases against the pattern and the prefix tests.
bool PrunedSearch::startFeasible(std::uint64_t v, const Pattern& pattern)
{
    const unsigned k = m_graph.baseLength();
    for (unsigned i = 0; i < k; ++i) {
        const auto h = static_cast<unsigned>(v >> (2 * (k - 1 - i)) & 3);
        if (!(pattern.allowed[i] >> h & 1))
            return false;
        m_vecCodes[i] = static_cast<std::uint8_t>(h);
        if (!m_test.extend(m_vecCodes.data(), i + 1))
            return false;
    }
    m_vecPath.assign(1, {v, 0});
    return true;
}

unsigned PrunedSearch::options(const Pattern& pattern, std::uint64_t node, SizeType w) const
{
    const unsigned allowed = pattern.allowed[w + m_graph.baseLength()];
    if (!pattern.fixed[w + 1])
        return m_graph.openSuccessors(node) & allowed;
    const auto h = static_cast<unsigned>(std::countr_zero(allowed));
    return m_graph.isUsed(m_graph.successor(node, h)) ? 0 : allowed;
}

bool PrunedSearch::search(const Pattern& pattern)
{
    const SizeType k = m_graph.baseLength();
    const SizeType n = pattern.allowed.size();
    const SizeType span = n - k;
    const std::uint64_t budget = m_nSteps + kBaseBudget + kBudgetPerPosition * span;
    // The path never grows beyond span + 1 levels, so a reference to its last level stays valid
    // while a trial level is pushed and popped after it.
    m_vecPath.reserve(span + 1);
    m_graph.markPairUsed(m_vecPath.front().node);
    if (span == 0 && !m_test.admits(m_vecCodes.data())) {
        m_graph.unmarkPair(m_vecPath.front().node);
        m_vecPath.clear();
    }
    while (!m_vecPath.empty() && m_vecPath.size() <= span && m_nSteps < budget) {
        Level& level = m_vecPath.back();
        const SizeType w = m_vecPath.size() - 1;
        unsigned open = options(pattern, level.node, w) & ~level.tried;
        bool advanced = false;
        while (open && !advanced) {
            ++m_nSteps;
            const unsigned h = chooseSuccessor(pattern, level.node, w, open);
            open &= ~(1u << h);
            level.tried |= 1u << h;
            m_vecCodes[w + k] = static_cast<std::uint8_t>(h);
            if (!m_test.extend(m_vecCodes.data(), w + k + 1))
                continue;
            const std::uint64_t u = m_graph.successor(level.node, h);
            // A node without an option ends every path through it; cheaper to see than a lookup.
            if (w + 1 < span && (options(pattern, u, w + 1) == 0 || m_test.prunes(m_vecCodes.data(), w + k + 1)))
                continue;
            m_vecPath.push_back({u, 0});
            m_graph.markPairUsed(u);
            if (w + 1 < span || m_test.admits(m_vecCodes.data())) {
                advanced = true;
                continue;
            }
            m_graph.unmarkPair(u);
            m_vecPath.pop_back();
        }
        if (!advanced) {
            m_graph.unmarkPair(m_vecPath.back().node);
            m_vecPath.pop_back();
        }
    }
    if (m_vecPath.size() == span + 1) {
        for (const Level& step : m_vecPath) {
            retire(step.node);
            retire(m_graph.complement(step.node));
        }
        return true;
    }
    for (const Level& step : m_vecPath)
        m_graph.unmarkPair(step.node);
    return false;
}

// Among the open successors, one of those with the fewest options of their own, at random: a
// path that first uses the nodes which few paths can still reach leaves the rest of the graph
// better connected, so that more sequences fit before it runs out.
unsigned PrunedSearch::chooseSuccessor(const Pattern& pattern, std::uint64_t node, SizeType w, unsigned open)
{
    const bool last = w + 1 + m_graph.baseLength() == pattern.allowed.size();
    unsigned fewest = 5, ties = 0;
    for (unsigned rest = open; rest; rest &= rest - 1) {
        const auto h = static_cast<unsigned>(std::countr_zero(rest));
        const unsigned onward = last ? 0 : bitCount(options(pattern, m_graph.successor(node, h), w + 1));
        if (onward < fewest) {
            fewest = onward;
            ties = 0;
        }
        ties |= onward == fewest ? 1u << h : 0u;
    }
    return m_random.setBit(ties);
}

void PrunedSearch::retire(std::uint64_t v)
{
    m_graph.candidates().retire(v);
}
