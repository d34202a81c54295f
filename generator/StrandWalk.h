#pragma once

#include "framework/SYSTypes.h"
#include "generator/BaseStrandGraph.h"
#include "generator/RunContext.h"

#include <cstdint>
#include <optional>
#include <vector>

class SYSDNA;

// The random walk with backtracking through the base-strand graph that grows one sequence. A path
// of n - k + 1 nodes spells a sequence of n bases; each node is its predecessor shifted by one base.
// A node may join the path while it is neither forbidden nor used; it and its reverse complement
// are then used, and stay so when the sequence is accepted. Leaving the path (by backtracking, or
// when the path is drained at the end of an attempt) clears the bases tried from the node; a
// drained node and its complement are retired from the start candidates.
//
// Nodes code strands of k bases in base 4, the first base most significant (BaseCode).
class StrandWalk {
public:
    enum class Outcome { Completed, Failed, Cancelled };

    // One node of the path with the bases already tried from it (bit h for base h).
    struct Step {
        std::uint64_t node;
        unsigned int tried;
    };

    explicit StrandWalk(const RunContext& context) : m_context(context) {}

    BaseStrandGraph& graph() { return m_graph; }
    const BaseStrandGraph& graph() const { return m_graph; }
    unsigned int baseLength() const { return m_graph.baseLength(); }

    // The graph for strands of k bases under the run's strand rules, its marks in the given
    // layout; no node used, none retired, the pool's strands not yet forbidden.
    void build(unsigned int k, MarkLayout layout);
    // Forbids every base strand of the pool and of the run's reference, with their reverse
    // complements; the number of nodes that the reference took besides goes to the progress.
    void forbidPoolStrands();
    // Forbids the base strands of the pool's sequences from index first on, with their reverse
    // complements.
    void forbidStrandsFrom(std::size_t first);

    // A start candidate for a sequence of n bases, drawn at random; one whose first base the rules
    // do not allow there is retired and drawn again. The rules narrow only the ends of a sequence,
    // so the later bases of a start that can be completed (n > k) need no test.
    std::optional<std::uint64_t> pickStart(SizeType n);
    // A successor of the step's node by one of the given bases (a bit set) whose node is neither
    // forbidden nor used and was not tried from it, drawn at random among them in ascending
    // order of base.
    std::optional<std::uint64_t> chooseAmong(Step& step, unsigned int bases);

    // Walks from start node t, which is used and retired already, to a path of n - k + 1 nodes,
    // backtracking where no successor is left. successor(w, step, bases) gives the node that
    // extends the path's last step for position w + k of the sequence, by one of the bases that
    // the rules allow there (a bit set). The complete sequence is written into seq and handed to
    // accept; a rejected one is backtracked from like a failed step. The cancel flag is polled
    // before every step.
    template <class Successor, class Accept>
    Outcome walk(SYSDNA& seq, std::uint64_t t, SizeType n, Successor successor, Accept accept);

    // Marks the start node of an attempt used, with its reverse complement, and retires it.
    void begin(std::uint64_t t);

    std::uint64_t steps() const { return m_nSteps; }

private:
    void writePath(SYSDNA& seq) const;
    void drain();

    const RunContext& m_context;
    BaseStrandGraph m_graph;
    std::vector<Step> m_vecPath;
    std::uint64_t m_nSteps = 0;
};

template <class Successor, class Accept>
StrandWalk::Outcome StrandWalk::walk(SYSDNA& seq, std::uint64_t t, SizeType n, Successor successor, Accept accept)
{
    const SizeType k = baseLength();
    const SYS_INT span = static_cast<SYS_INT>(n) - static_cast<SYS_INT>(k);
    // A copy, which the compiler keeps in registers across the steps' stores.
    const EndRule ends = m_context.rules.ends();
    SYS_INT w = 0;
    m_vecPath.clear();
    m_vecPath.push_back({t, 0});
    while (w < span) {
        if (m_context.cancelled())
            return Outcome::Cancelled;
        m_context.progress.setSteps(++m_nSteps);
        const unsigned int bases = ends.basesAt(static_cast<SizeType>(w) + k, n);
        bool failed = true;
        if (const std::optional<std::uint64_t> u = successor(w, m_vecPath.back(), bases)) {
            m_graph.markPairUsed(*u);
            ++w;
            t = *u;
            m_vecPath.push_back({t, 0});
            if (w == span) {
                writePath(seq);
                failed = !accept(seq);
            } else {
                failed = false;
            }
        }
        if (!failed)
            continue;
        m_graph.unmarkPair(t);
        m_vecPath.back().tried = 0;
        if (w == 0)
            break;
        --w;
        m_vecPath.pop_back();
        t = m_vecPath.back().node;
    }
    drain();
    return w > 0 ? Outcome::Completed : Outcome::Failed;
}
