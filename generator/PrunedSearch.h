#pragma once

#include "framework/SYSVector.h"
#include "generator/BaseStrandGraph.h"
#include "generator/HomologyIndex.h"
#include "generator/PrefixBounds.h"
#include "generator/SeededRandom.h"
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
class PrunedSearch {
public:
    struct Settings {
        TmConditions conditions;
        SYS_DOUBLE maxHomology = 1.0; // active below 1
        bool noFraying = false;       // c or g at both ends
        std::uint64_t seed = 0;
    };

    PrunedSearch(BaseStrandGraph& graph, const SYSVector<SYSDNA>& pool, const Settings& settings);

    // A sequence of length n (at least k + 1) within the limits; nothing when the start
    // candidates run out or `cancel` is set.
    std::optional<SYSDNA> next(SizeType n, const PrefixBounds::Limits& limits, const std::atomic<SYS_INT>& cancel);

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

    bool startFeasible(std::uint64_t v, const PrefixBounds& bounds);
    // From the start on the path; true when the path spans n positions and passed the tests.
    bool search(SizeType n, const PrefixBounds& bounds, const PrefixBounds::Limits& limits);
    unsigned chooseSuccessor(std::uint64_t node, unsigned open);
    bool accepts(SizeType n, const PrefixBounds::Limits& limits);
    bool homologyActive() const { return m_settings.maxHomology < 1.0; }
    bool prunesByHomology() const;
    void mark(std::uint64_t v);
    void unmark(std::uint64_t v);
    void retire(std::uint64_t v);

    BaseStrandGraph& m_graph;
    const SYSVector<SYSDNA>& m_pool;
    Settings m_settings;
    SeededRandom m_random;
    std::unique_ptr<HomologyIndex> m_pHomology;
    SizeType m_nIndexedLength = 0;
    std::vector<Level> m_vecPath;
    std::vector<std::uint8_t> m_vecCodes;
    SYSDNA m_candidate;
    std::uint64_t m_nSteps = 0;
    std::uint64_t m_nHomologyTests = 0;
    std::uint64_t m_nHomologyFailures = 0;
};
