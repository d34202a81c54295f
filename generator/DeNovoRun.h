#pragma once

#include "framework/SYSVector.h"
#include "generator/CompletionTest.h"
#include "generator/PrunedSearch.h"
#include "generator/RunContext.h"
#include "generator/StrandWalk.h"

#include <cstdint>
#include <optional>
#include <vector>

// One de novo run over a checked request: group g makes counts[g] sequences of length
// lengths[g] with base strand length baseLengths[g]. A group whose k differs from the previous
// one's rebuilds the graph from the pool, which then holds the earlier groups' sequences;
// otherwise every mark carries over. A group makes as many attempts as its capacity (the usable
// nodes over the nodes a sequence and its complement take) rounded up, or fewer when the start
// candidates run out or its count is reached; each attempt starts at a random candidate and walks.
// Under the pruned strategy a group searches instead until its count is reached or the start
// candidates run out; under the max strategy it cuts a max library first (MaxLibrary) and searches
// the strands left, from a graph built afresh for every group.
class DeNovoRun {
public:
    // addedPerGroup receives the number of sequences that each group added, in order, for the
    // groups that the run reached, however it ends.
    DeNovoRun(const RunContext& context, std::vector<unsigned int>& addedPerGroup)
        : m_context(context), m_walk(context), m_test(context), m_vecAddedPerGroup(addedPerGroup)
    {
        m_vecAddedPerGroup.clear();
    }

    // Lowers each finished group's count by the number it added. Returns the number added, or 0
    // when the run ended early: cancelled, or at a group of base length 0, with what it had added
    // by then left in the pool.
    unsigned int generate(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                          const SYSVector<unsigned int>& baseLengths, std::uint64_t requested);

    // The capacity of the graph of base length k for sequences of n bases: its usable nodes over
    // the nodes that one sequence and its reverse complement take. Below 1, no sequence fits.
    static SYS_DOUBLE capacity(unsigned int k, SizeType n);
    // The most attempts that the groups can make, their capacities rounded up.
    static std::uint64_t attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                         const SYSVector<unsigned int>& baseLengths);

private:
    // Builds the graph for k and forbids the pool's strands; false when cancelled in between.
    bool prepareGraph(unsigned int k, MarkLayout layout);
    // The layout of the marks for the groups of base length k, by the marks that they and the
    // pool will set at most about.
    MarkLayout layoutFor(unsigned int k, const SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                         const SYSVector<unsigned int>& baseLengths) const;
    // The attempts of one group; the number it added, or nothing when cancelled.
    std::optional<unsigned int> generateGroup(unsigned int count, SizeType n, SYS_DOUBLE capacity);
    std::optional<unsigned int> searchGroup(unsigned int count, SizeType n);
    // A max library cut from Euler trails, then the pruned search on the strands it left.
    std::optional<unsigned int> maxGroup(unsigned int count, SizeType n);
    void accept(const SYSDNA& seq);

    const RunContext& m_context;
    StrandWalk m_walk;
    CompletionTest m_test;
    std::optional<PrunedSearch> m_search;
    std::vector<unsigned int>& m_vecAddedPerGroup;
    std::uint64_t m_nAttempts = 0;
    unsigned int m_nAdded = 0;
};
