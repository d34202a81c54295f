#include "generator/DeNovoRun.h"

#include "generator/MaxLibrarySink.h"

#include <algorithm>
#include <cmath>

namespace {

// Room reserved in the pool for a run's sequences at most, so that a large request does not
// reserve more than it can use.
constexpr std::uint64_t kReservedSequences = 1 << 20;

// The nodes that can ever lie in a sequence: all but the self-complementary ones, which exist
// only for even k.
SYS_DOUBLE usableNodes(unsigned int k)
{
    // For k = 6 that is 4096 nodes less 64 self-complementary ones, 4032. For odd k the middle
    // base would have to pair with itself, so there are none to take off.
    const auto nodes = static_cast<SYS_DOUBLE>(std::uint64_t{1} << (2 * k));
    return k % 2 ? nodes : nodes - static_cast<SYS_DOUBLE>(std::uint64_t{1} << k);
}

} // namespace

// A sequence of n bases takes n - k + 1 nodes and as many reverse complements.
SYS_DOUBLE DeNovoRun::capacity(unsigned int k, SizeType n)
{
    // With k = 6 and n = 18 a sequence takes 13 nodes and 13 complements, so the capacity is 4032
    // / 26, about 155.08.
    return usableNodes(k) / (2.0 * (n - k) + 2.0);
}

std::uint64_t DeNovoRun::attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                         const SYSVector<unsigned int>& baseLengths)
{
    std::uint64_t total = 0;
    // Rounding up matches the loop in generateGroup(), which runs while the attempt number is
    // below the capacity: 155.08 allows attempts 0 to 155, which is 156.
    for (std::size_t g = 0; g < lengths.size(); ++g)
        total += static_cast<std::uint64_t>(std::ceil(capacity(baseLengths[g], lengths[g])));
    return total;
}

unsigned int DeNovoRun::generate(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                 const SYSVector<unsigned int>& baseLengths, std::uint64_t requested)
{
    const bool walks = m_context.strategy == DesignStrategy::Walk;
    const std::uint64_t allowed = attemptsAllowed(lengths, baseLengths);
    m_context.progress.start(requested, walks ? allowed : 0);
    if (!walks)
        m_search.emplace(m_walk.graph(), m_context.pool, m_context.rules,
                         static_cast<std::uint64_t>(m_context.rng.counter()));
    SYSVector<SYSDNA>& pool = m_context.pool;
    pool.reserve(pool.size() + std::min({requested, allowed, kReservedSequences}));
    for (std::size_t g = 0; g < counts.size(); ++g) {
        if (m_context.cancelled())
            return 0;
        const unsigned int k = baseLengths[g];
        if (k == 0)
            return 0;
        // A max library reads the forbidden marks alone, so it starts from a graph built afresh.
        const bool rebuild = g == 0 || k != baseLengths[g - 1] || m_context.strategy == DesignStrategy::Max;
        if (rebuild && !prepareGraph(k, layoutFor(k, counts, lengths, baseLengths)))
            return 0;
        m_vecAddedPerGroup.push_back(0);
        std::optional<unsigned int> added;
        if (walks)
            added = generateGroup(counts[g], lengths[g], capacity(k, lengths[g]));
        else if (m_context.strategy == DesignStrategy::Max)
            added = maxGroup(counts[g], lengths[g]);
        else
            added = searchGroup(counts[g], lengths[g]);
        if (!added)
            return 0;
        counts[g] -= *added;
    }
    return m_nAdded;
}

bool DeNovoRun::prepareGraph(unsigned int k, MarkLayout layout)
{
    m_walk.build(k, layout);
    if (m_context.cancelled())
        return false;
    m_walk.forbidPoolStrands();
    if (m_context.cancelled())
        return false;
    m_walk.graph().resetMarks();
    return true;
}

// Both orientations of every strand of the pool are forbidden, and of every node of a sequence
// asked for both used and retired. A max library reads the marks of every node, which a dense
// graph gives fastest.
MarkLayout DeNovoRun::layoutFor(unsigned int k, const SYSVector<unsigned int>& counts,
                                const SYSVector<unsigned int>& lengths,
                                const SYSVector<unsigned int>& baseLengths) const
{
    const std::uint64_t nodes = std::uint64_t{1} << (2 * k);
    if (m_context.strategy == DesignStrategy::Max)
        return m_context.markLayout(nodes, nodes);
    std::uint64_t marks = 0;
    for (const SYSDNA& seq : m_context.pool.content())
        marks += seq.length() >= k ? 2 * (seq.length() - k + 1) : 0;
    for (std::size_t g = 0; g < counts.size(); ++g)
        if (baseLengths[g] == k && lengths[g] >= k)
            marks += std::uint64_t{4} * counts[g] * (lengths[g] - k + 1);
    return m_context.markLayout(nodes, marks);
}

std::optional<unsigned int> DeNovoRun::generateGroup(unsigned int count, SizeType n, SYS_DOUBLE capacity)
{
    const unsigned int& addedInGroup = m_vecAddedPerGroup.back();
    SYSDNA seq;
    seq.Resize(n, SYSDNAChar('a'));
    const auto successor = [this](SYS_INT, StrandWalk::Step& step, unsigned int bases) {
        return m_walk.chooseAmong(step, bases);
    };
    const auto passes = [this](const SYSDNA& candidate) { return m_test.passes(candidate, m_nAdded); };
    // A group that asks for no sequence makes no attempt.
    for (std::uint64_t attempt = 0; static_cast<SYS_DOUBLE>(attempt) < capacity && addedInGroup != count; ++attempt) {
        m_context.progress.setAttempts(++m_nAttempts);
        const std::optional<std::uint64_t> start = m_walk.pickStart(n);
        if (!start)
            break;
        m_walk.begin(*start);
        const StrandWalk::Outcome outcome = m_walk.walk(seq, *start, n, successor, passes);
        if (outcome == StrandWalk::Outcome::Cancelled)
            return std::nullopt;
        if (outcome == StrandWalk::Outcome::Completed)
            accept(seq);
    }
    return addedInGroup;
}

std::optional<unsigned int> DeNovoRun::maxGroup(unsigned int count, SizeType n)
{
    const std::size_t first = m_context.pool.size();
    {
        MaxLibrarySink sink(m_context, n, count, m_vecAddedPerGroup.back(), m_nAdded,
                            [this](const SYSDNA& seq) { accept(seq); });
        MaxLibrary library(m_walk.graph(), n,
                           {static_cast<std::uint64_t>(m_context.rng.counter()), m_context.rules.gcTarget(), count});
        if (!library.build(sink, m_context.cancel, m_context.progress))
            return std::nullopt;
    }
    // The strands that the trails left over, in either orientation, go to the pruned search.
    m_walk.forbidStrandsFrom(first);
    m_walk.graph().resetMarks();
    return searchGroup(count, n);
}

std::optional<unsigned int> DeNovoRun::searchGroup(unsigned int count, SizeType n)
{
    const unsigned int& addedInGroup = m_vecAddedPerGroup.back();
    const PrunedSearch::Pattern pattern = PrunedSearch::Pattern::free(n, m_context.rules);
    while (addedInGroup != count) {
        m_context.progress.setAttempts(++m_nAttempts);
        const std::optional<SYSDNA> found = m_search->next(pattern, m_nAdded, m_context.cancel);
        m_context.progress.setSteps(m_search->steps());
        if (m_context.cancelled())
            return std::nullopt;
        if (!found)
            break;
        accept(*found);
    }
    return addedInGroup;
}

void DeNovoRun::accept(const SYSDNA& seq)
{
    m_context.pool.push_back(seq);
    ++m_vecAddedPerGroup.back();
    m_context.progress.setAccepted(++m_nAdded);
}
