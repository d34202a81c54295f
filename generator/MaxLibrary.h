#pragma once

#include "framework/SYSTypes.h"
#include "generator/BaseStrandGraph.h"
#include "generator/NodeBitSet.h"
#include "generator/RunProgress.h"
#include "generator/SeededRandom.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// The largest library of sequences of n bases that the open strands of a graph allow, each pair
// {x, rc x} used at most once. A strand is an edge from its first k - 1 bases to its last k - 1;
// Hierholzer's algorithm walks the open strands, and taking one closes its reverse complement as
// well, so that the walk itself chooses which strand of a pair is used. It joins every closed
// trail into the one that passes its start, so that trails end only where the strands left are
// unbalanced: at odd k with nothing forbidden, never. Each trail is cut into windows of n bases:
// the earliest window that the sink accepts is taken, the next one may start k - 1 bases before
// its end (they share no strand), and a refused window moves on by one base. The windows of a
// trail hold distinct pairs, and so do the trails, so the accepted sequences keep the pool unique.
//
// The current path of the algorithm is kept as two bits a base (the node is its last k - 1 bases)
// and the trails are read off as it is taken apart, in reverse: what is cut are the reverse
// complements of the trails walked, which use the same pairs. Besides the graph it needs one bit
// per strand and the path.
class MaxLibrary {
public:
    // Takes or refuses a window: codes[0 ... n - 1], a 0, c 1, g 2, t 3.
    class Sink {
    public:
        virtual bool offer(const std::uint8_t* codes) = 0;
        // True once no more windows are wanted.
        virtual bool full() const = 0;

    protected:
        ~Sink() = default;
    };

    struct Settings {
        std::uint64_t seed = 0;
        // The GC content that the successors are chosen to keep the last n bases near, when the
        // windows are tested for it.
        std::optional<SYS_DOUBLE> gcTarget;
        // The sequences wanted. When they need at most half of the open pairs, the walks are cut
        // as they go, without joining circuits: the first trail is long enough, and the sequences
        // come at once instead of after a walk through most of the graph.
        std::uint64_t wanted = ~std::uint64_t{0};
    };

    MaxLibrary(const BaseStrandGraph& graph, SizeType n, const Settings& settings);

    // Cuts the trails until they end or the sink is full; false when cancelled. The steps of the
    // walks go to the progress as they are taken.
    bool build(Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress);

private:
    // Bases at two bits each.
    class Letters {
    public:
        void clear() { m_vecWords.clear(), m_nSize = 0; }
        std::uint64_t size() const { return m_nSize; }
        unsigned at(std::uint64_t i) const { return static_cast<unsigned>(m_vecWords[i >> 5] >> (2 * (i & 31)) & 3); }
        void push(unsigned h);
        void pop() { --m_nSize; }

    private:
        std::vector<std::uint64_t> m_vecWords;
        std::uint64_t m_nSize = 0;
    };

    unsigned outBits(std::uint64_t v) const
    {
        return static_cast<unsigned>(m_open.denseWords()[v >> 4] >> (4 * (v & 15)) & 15);
    }
    unsigned inDegree(std::uint64_t v) const;
    // Hierholzer's algorithm from node v; false when cancelled or the sink is full.
    bool circuit(std::uint64_t v, Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress);
    // A walk from node v cut as it goes, until it is stuck; false when cancelled or the sink is full.
    bool trail(std::uint64_t v, Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress);
    // Every so many steps: the progress, and whether to go on.
    bool poll(Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress);
    unsigned chooseSuccessor(unsigned open);
    void push(unsigned h);
    void pop();
    // The next strand of the cut trails, in their order.
    void take(std::uint64_t strand, Sink& sink);
    void append(unsigned h, Sink& sink);

    const BaseStrandGraph& m_graph;
    SizeType m_nLength;
    Settings m_settings;
    SeededRandom m_random;
    unsigned m_nK;
    std::uint64_t m_nPrefixMask;
    NodeBitSet m_open; // cleared as the path takes a strand, with its reverse complement
    Letters m_path;
    unsigned m_nPathGC = 0; // c and g among the path's last n - 1 bases
    // The trail being cut, from the first base that a window may still start at.
    std::vector<std::uint8_t> m_vecTrail;
    std::size_t m_nTrailStart = 0;
    std::optional<std::uint64_t> m_lastStrand;
    std::uint64_t m_nStrands = 0; // open at the start, in both orientations
    std::uint64_t m_nSteps = 0;
};
