#pragma once

#include "framework/SYSVector.h"
#include "generator/BaseStrandGraph.h"
#include "generator/SearchTest.h"
#include "generator/SeededRandom.h"
#include "generator/SequenceRules.h"
#include "generator/StartCandidates.h"
#include "sequence/SYSDNA.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// A depth-first search for sequences that keep the pool unique, like the walk, that never extends
// a prefix which can no longer become acceptable: by the strand rules that the graph already
// forbids, the bases that each position may hold, and the prefix tests of the candidate rules
// (SearchTest). A start whose search grows past a budget of steps is given up, so that no start
// costs exponential time.
//
// The graph must be built, every taken strand forbidden and the marks reset; the search then
// marks and retires nodes as the walk does. The caller appends each sequence found to the pool.
// A successor with the fewest onward options is preferred, ties at random.
class PrunedSearch {
public:
    // What each position of a sequence may hold: allowed[i] has bit h set when base h (a 0, c 1,
    // g 2, t 3) may stand at i; fixed[w] is set where a template fixes the window at w
    // entirely, whose strand may then stand although it is forbidden (a template's own strands
    // are forbidden to every other window), as long as no other window uses it.
    struct Pattern {
        std::vector<unsigned> allowed;
        std::vector<bool> fixed;

        // A de novo sequence of length n: at each position the bases that the rules allow there.
        static Pattern free(SizeType n, const SequenceRules& rules);
    };

    // The seed starts the search's own random source.
    PrunedSearch(BaseStrandGraph& graph, const SYSVector<SYSDNA>& pool, const SequenceRules& rules, std::uint64_t seed);

    // A sequence of the pattern's length (at least k) that follows it and passes the rules as the
    // run's i-th sequence; nothing when the start candidates that fit the pattern run out or
    // `cancel` is set.
    std::optional<SYSDNA> next(const Pattern& pattern, SizeType i, const std::atomic<SYS_INT>& cancel);

    std::uint64_t steps() const { return m_nSteps; }

private:
    // Steps a start may take: a few backtracks per position beyond the start's strand.
    static constexpr std::uint64_t kBaseBudget = 1024;
    static constexpr std::uint64_t kBudgetPerPosition = 64;

    struct Level {
        std::uint64_t node;
        unsigned tried;
    };

    // The next start to try, retired; nothing when none that fits the pattern is left.
    std::optional<std::uint64_t> pickStart(const Pattern& pattern);
    bool startFeasible(std::uint64_t v, const Pattern& pattern);
    // From the start on the path; true when the path spans the pattern and passed the tests.
    bool search(const Pattern& pattern);
    // The bases that may follow node, whose window starts at w.
    unsigned options(const Pattern& pattern, std::uint64_t node, SizeType w) const;
    unsigned chooseSuccessor(const Pattern& pattern, std::uint64_t node, SizeType w, unsigned open);
    void retire(std::uint64_t v);

    BaseStrandGraph& m_graph;
    SeededRandom m_random;
    SearchTest m_test;
    std::vector<Level> m_vecPath;
    std::vector<std::uint8_t> m_vecCodes;
    std::vector<unsigned> m_vecStartAllowed;
    std::uint64_t m_nSteps = 0;
};
