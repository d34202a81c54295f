#pragma once

#include "generator/ForbiddenMarks.h"
#include "generator/MarkLayout.h"
#include "generator/NodeBitSet.h"
#include "generator/StartCandidates.h"
#include "generator/StrandCoding.h"
#include "generator/StrandRules.h"

#include <cstdint>

// The graph of all 4^k base strands with its marks, one bit per node and mark, kept densely or
// sparsely (MarkLayout): forbidden, used and (inside the start candidates) retired. Successors
// and complements come from the code.
class BaseStrandGraph {
public:
    // What building the graph forbids besides the self-complementary strands.
    using Rules = StrandRules;

    // Builds the forbidden marks for strands of length k (1 ... 16), kept in the given layout as
    // the used and retired marks will be. The used marks and the candidates stay empty until
    // resetMarks().
    void build(unsigned k, const Rules& rules, MarkLayout layout = MarkLayout::Dense);

    const StrandCoding& coding() const { return m_coding; }
    unsigned baseLength() const { return m_coding.baseLength(); }
    std::uint64_t nodeCount() const { return m_coding.nodeCount(); }
    std::uint64_t complement(std::uint64_t v) const { return m_coding.complement(v); }
    std::uint64_t successor(std::uint64_t v, unsigned h) const { return m_coding.successor(v, h); }

    void forbid(std::uint64_t v) { m_forbidden.set(v); }
    // forbid() that other threads may call at the same time, on a dense graph; whether v was
    // allowed before.
    bool forbidShared(std::uint64_t v) { return m_forbidden.setShared(v); }
    bool isForbidden(std::uint64_t v) const { return m_forbidden.test(v); }
    void markUsed(std::uint64_t v) { m_used.set(v); }
    void unmark(std::uint64_t v) { m_used.reset(v); }
    bool isUsed(std::uint64_t v) const { return m_used.test(v); }
    // A strand in a sequence takes its reverse complement with it. The walk's every step marks a
    // pair, so a dense graph tests its layout once for both.
    void markPairUsed(std::uint64_t v)
    {
        const std::uint64_t c = complement(v);
        if (std::uint64_t* used = m_used.denseWords()) [[likely]] {
            used[v >> 6] |= std::uint64_t{1} << (v & 63);
            used[c >> 6] |= std::uint64_t{1} << (c & 63);
            return;
        }
        markUsed(v);
        markUsed(c);
    }
    void unmarkPair(std::uint64_t v)
    {
        const std::uint64_t c = complement(v);
        if (std::uint64_t* used = m_used.denseWords()) [[likely]] {
            used[v >> 6] &= ~(std::uint64_t{1} << (v & 63));
            used[c >> 6] &= ~(std::uint64_t{1} << (c & 63));
            return;
        }
        unmark(v);
        unmark(c);
    }

    // No node used or retired; every node that is not forbidden is a start candidate.
    void resetMarks();

    StartCandidates& candidates() { return m_candidates; }
    const StartCandidates& candidates() const { return m_candidates; }

    // The nodes 64w ... 64w + 63 that are neither forbidden nor used, as bits.
    std::uint64_t openWord(std::uint64_t w) const
    {
        const std::uint64_t* forbidden = m_forbidden.denseWords();
        return ~(forbidden ? forbidden[w] | m_used.denseWords()[w] : m_forbidden.word(w) | m_used.word(w));
    }
    std::uint64_t wordCount() const { return m_forbidden.wordCount(); }

    // Bit h is set when successor(v, h) is neither forbidden nor used.
    unsigned openSuccessors(std::uint64_t v) const
    {
        const std::uint64_t first = (v << 2) & (nodeCount() - 1), w = first >> 6;
        // The used marks share the forbidden marks' layout.
        const std::uint64_t* forbidden = m_forbidden.denseWords();
        const std::uint64_t blocked =
            forbidden ? forbidden[w] | m_used.denseWords()[w] : m_forbidden.word(w) | m_used.word(w);
        return static_cast<unsigned>(~(blocked >> (first & 63)) & 15);
    }

private:
    StrandCoding m_coding;
    ForbiddenMarks m_forbidden;
    NodeBitSet m_used;
    StartCandidates m_candidates;
};
