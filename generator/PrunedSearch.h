#pragma once

#include "framework/SYSVector.h"
#include "generator/BaseStrandGraph.h"
#include "generator/HomologyIndex.h"
#include "generator/PrefixBounds.h"
#include "generator/SeededRandom.h"
#include "generator/StartCandidates.h"
#include "sequence/SYSDNA.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A depth-first search for sequences that keep the pool unique, like the walk, that never extends
// a prefix which can no longer become acceptable: the GC and Tm bounds of what the remaining
// positions can still add (PrefixBounds), the homology of the prefix's diagonals (HomologyIndex)
// while complete candidates often fail it, and the strand bans and base-strand GC bounds that the
// graph already forbids. A start whose
// search grows past a budget of steps is given up, so that no start costs exponential time.
//
// The graph must be built, every taken strand forbidden and the marks reset; the search then
// marks and retires nodes as the walk does. The caller appends each sequence found to the pool.
// A successor with the fewest onward options is preferred, ties at random.
class PrunedSearch {
public:
    struct Settings {
        TmConditions conditions;
        SYS_DOUBLE maxHomology = 1.0; // active below 1
        std::uint64_t seed = 0;
    };

    // What each position of a sequence may hold: allowed[i] has bit h set when base h (a 0, c 1,
    // g 2, t 3) may stand at i; fixed[w] is set where a template fixes the window at w
    // entirely, whose strand may then stand although it is forbidden (a template's own strands
    // are forbidden to every other window), as long as no other window uses it.
    struct Pattern {
        std::vector<unsigned> allowed;
        std::vector<bool> fixed;

        // A de novo sequence of length n: any base, c or g at both ends under the end rule.
        static Pattern free(SizeType n, bool noFraying);
    };

    PrunedSearch(BaseStrandGraph& graph, const SYSVector<SYSDNA>& pool, const Settings& settings);

    // A sequence of the pattern's length (at least k) that follows it and lies within the limits;
    // nothing when the start candidates that fit the pattern run out or `cancel` is set.
    std::optional<SYSDNA> next(const Pattern& pattern, const PrefixBounds::Limits& limits,
                               const std::atomic<SYS_INT>& cancel);

    std::uint64_t steps() const { return m_nSteps; }

private:
    // Steps a start may take: a few backtracks per position beyond the start's strand.
    static constexpr std::uint64_t kBaseBudget = 1024;
    static constexpr std::uint64_t kBudgetPerPosition = 64;
    // Recent complete candidates, of which the share that failed the homology test decides
    // whether prefixes are tested too.
    static constexpr std::uint64_t kHomologyWindow = 1024;

    struct Level {
        std::uint64_t node;
        unsigned tried;
        PrefixBounds::Prefix prefix; // through the node's last base
    };

    // The next start to try, retired; nothing when none that fits the pattern is left.
    std::optional<std::uint64_t> pickStart(const Pattern& pattern);
    bool startFeasible(std::uint64_t v, const Pattern& pattern, const PrefixBounds& bounds);
    // From the start on the path; true when the path spans the pattern and passed the tests.
    bool search(const Pattern& pattern, const PrefixBounds& bounds, const PrefixBounds::Limits& limits);
    // The bases that may follow node, whose window starts at w.
    unsigned options(const Pattern& pattern, std::uint64_t node, SizeType w) const;
    unsigned chooseSuccessor(const Pattern& pattern, std::uint64_t node, SizeType w, unsigned open);
    bool accepts(SizeType n, const PrefixBounds::Limits& limits);
    bool homologyActive() const { return m_settings.maxHomology < 1.0; }
    bool prunesByHomology() const;
    void retire(std::uint64_t v);

    BaseStrandGraph& m_graph;
    const SYSVector<SYSDNA>& m_pool;
    Settings m_settings;
    SeededRandom m_random;
    std::optional<PrefixBounds> m_bounds; // those of the last request, built again when it changes
    std::unique_ptr<HomologyIndex> m_pHomology;
    SizeType m_nIndexedLength = 0;
    std::vector<Level> m_vecPath;
    std::vector<std::uint8_t> m_vecCodes;
    std::vector<unsigned> m_vecStartAllowed;
    SYSDNA m_candidate;
    std::uint64_t m_nSteps = 0;
    std::uint64_t m_nHomologyTests = 0;
    std::uint64_t m_nHomologyFailures = 0;
};
