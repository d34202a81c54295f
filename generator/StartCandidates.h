#pragma once

#include "generator/ForbiddenMarks.h"
#include "generator/NodeBitSet.h"

#include <cstdint>
#include <vector>

// The retired marks and the start candidates of the base-strand graph: a node is a candidate
// while it is neither forbidden nor retired, and the candidates are addressed by their rank in
// ascending order of code, as an ascending list of them would be. Counts per block of nodes sit
// in a Fenwick tree, so selecting the i-th candidate and retiring a node are logarithmic.
// The forbidden marks must not change while the candidates are in use.
class StartCandidates {
public:
    // All nodes that are not forbidden become candidates; none is retired. The retired marks
    // are kept in the forbidden marks' layout.
    void reset(const ForbiddenMarks& forbidden);

    std::uint64_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    bool isRetired(std::uint64_t v) const { return m_retired.test(v); }
    bool contains(std::uint64_t v) const { return !m_pForbidden->test(v) && !m_retired.test(v); }

    // Marks v retired; a candidate leaves the candidates.
    void retire(std::uint64_t v);

    // The candidate of rank i (0 <= i < size()).
    std::uint64_t select(std::uint64_t i) const;

    // The candidates whose base at each position p (0 the first) lies in the set allowed[p]
    // (bit h for base h), one set per base of the strand: their number, and the one of rank i
    // among them in ascending order. Both visit one word per combination of allowed bases above
    // the lowest three.
    std::uint64_t countMatching(const std::vector<unsigned>& allowed) const;
    std::uint64_t selectMatching(const std::vector<unsigned>& allowed, std::uint64_t i) const;

    // The candidates among the 64 nodes of word w, as bits.
    std::uint64_t candidateWord(std::uint64_t w) const
    {
        // The retired marks share the forbidden marks' layout.
        const std::uint64_t* forbidden = m_pForbidden->denseWords();
        return ~(forbidden ? forbidden[w] | m_retired.denseWords()[w] : m_pForbidden->word(w) | m_retired.word(w));
    }

private:
    static constexpr unsigned kWordsPerBlock = 32;

    std::uint64_t blockCount() const { return m_vecTree.size() - 1; }
    // The Fenwick tree's counts of the candidates per block, no node retired.
    void countBlocks(const ForbiddenMarks& forbidden);

    // Calls visit(word, candidate bits matching the pattern) in ascending order until it
    // returns true.
    template <class Visit>
    void forEachMatchingWord(const std::vector<unsigned>& allowed, Visit visit) const;

    const ForbiddenMarks* m_pForbidden = nullptr;
    NodeBitSet m_retired;
    std::vector<std::uint64_t> m_vecTree;
    std::uint64_t m_nSize = 0;
    std::uint64_t m_nTopStep = 0;
};
