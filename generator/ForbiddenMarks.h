#pragma once

#include "generator/MarkLayout.h"
#include "generator/NodeBitSet.h"
#include "generator/StrandCoding.h"
#include "generator/StrandRules.h"

#include <cstdint>
#include <optional>

// The forbidden marks of the base-strand graph. A dense set holds them all, one bit per node.
// A sparse one computes the marks that the strand rules and self-complementarity give from the
// code as they are read, and stores only the strands forbidden one by one (the pool's, a
// template's), so that a graph of 4^16 nodes costs nothing until a strand is forbidden.
class ForbiddenMarks {
public:
    ForbiddenMarks() = default;
    // The strands of length k (1 ... 16) that the rules forbid, and the self-complementary ones.
    ForbiddenMarks(unsigned k, const StrandRules& rules, MarkLayout layout);
    // Exactly the given marks of a dense set, its padding set.
    explicit ForbiddenMarks(NodeBitSet marks);

    std::uint64_t size() const { return m_marks.size(); }
    std::uint64_t wordCount() const { return m_marks.wordCount(); }
    bool isDense() const { return m_marks.isDense(); }
    // The words of a dense set; null for a sparse one.
    const std::uint64_t* denseWords() const { return m_marks.denseWords(); }

    std::uint64_t word(std::uint64_t w) const
    {
        if (const std::uint64_t* words = m_marks.denseWords()) [[likely]]
            return words[w];
        return computedWord(w) | m_marks.word(w);
    }
    bool test(std::uint64_t v) const { return (word(v >> 6) >> (v & 63)) & 1; }

    void set(std::uint64_t v) { m_marks.set(v); }
    // set() that other threads may call at the same time, on a dense set; whether v was clear.
    bool setShared(std::uint64_t v) { return m_marks.setShared(v); }

    // The marks of word w that a sparse set computes; on a dense set, all of them.
    std::uint64_t computedWord(std::uint64_t w) const;
    // The marks that computedWord() gives over the words first ... end - 1 together; where the
    // rules forbid nothing, a sparse set counts the self-complementary nodes without a scan.
    std::uint64_t computedCount(std::uint64_t first, std::uint64_t end) const;
    // Calls visit(w, bits) for every word of a sparse set that holds strands forbidden one by one
    // (bits may repeat computed marks), in no particular order.
    template <class Visit>
    void forEachStoredWord(Visit visit) const
    {
        m_marks.forEachStoredWord(visit);
    }

private:
    void forbidByRules(const StrandRules& rules);
    void forbidSelfComplementary();
    // The self-complementary node among the nodes of word w, as a bit.
    std::uint64_t selfComplementaryIn(std::uint64_t w) const;
    // The self-complementary nodes below v.
    std::uint64_t selfComplementaryBelow(std::uint64_t v) const;

    StrandCoding m_coding;
    NodeBitSet m_marks;
    // Those of a sparse set's rules that forbid something.
    std::optional<StrandRules::Masks> m_masks;
};
