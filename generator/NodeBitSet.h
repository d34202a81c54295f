#pragma once

#include "generator/MarkLayout.h"
#include "generator/SparseWords.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

// One bit per base-strand node, indexed by the 64-bit node code. Dense storage comes from calloc,
// so the pages of a large, sparsely marked set (the used marks at k = 16 span 512 MiB) are only
// mapped where a bit was ever set; sparse storage keeps only the words that were ever written.
class NodeBitSet {
public:
    NodeBitSet() = default;
    explicit NodeBitSet(std::uint64_t size, MarkLayout layout = MarkLayout::Dense);

    std::uint64_t size() const { return m_nSize; }
    std::uint64_t wordCount() const { return (m_nSize + 63) / 64; }
    bool isDense() const { return !m_pSparse; }
    // The words of a dense set; null for a sparse one.
    const std::uint64_t* denseWords() const { return m_pWords.get(); }
    std::uint64_t* denseWords() { return m_pWords.get(); }

    bool test(std::uint64_t i) const { return (word(i >> 6) >> (i & 63)) & 1; }
    void set(std::uint64_t i) { word(i >> 6) |= std::uint64_t{1} << (i & 63); }
    void reset(std::uint64_t i)
    {
        // A sparse set makes no room for a word that a reset leaves zero.
        if (m_pWords || test(i)) [[likely]]
            word(i >> 6) &= ~(std::uint64_t{1} << (i & 63));
    }

    // set(); whether the bit was set before.
    bool testAndSet(std::uint64_t i)
    {
        std::uint64_t& bits = word(i >> 6);
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        const bool was = bits & bit;
        bits |= bit;
        return was;
    }

    // set() that other threads may call at the same time, on a dense set; whether the bit was
    // clear before.
    bool setShared(std::uint64_t i)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        return (std::atomic_ref<std::uint64_t>(m_pWords[i >> 6]).fetch_or(bit, std::memory_order_relaxed) & bit) == 0;
    }

    std::uint64_t word(std::uint64_t w) const
    {
        if (m_pWords) [[likely]]
            return m_pWords[w];
        return m_pSparse->get(w);
    }
    std::uint64_t& word(std::uint64_t w)
    {
        if (m_pWords) [[likely]]
            return m_pWords[w];
        return m_pSparse->at(w);
    }

    // Calls visit(w, bits) for every word of a sparse set that was ever written, in no particular
    // order.
    template <class Visit>
    void forEachStoredWord(Visit visit) const
    {
        m_pSparse->forEach(visit);
    }

    // Sets every bit of the last word beyond size(), so that the complement of a word never
    // counts a node that does not exist.
    void setPadding();

private:
    struct FreeWords {
        void operator()(std::uint64_t* words) const { std::free(words); }
    };

    std::uint64_t m_nSize = 0;
    std::unique_ptr<std::uint64_t[], FreeWords> m_pWords;
    std::unique_ptr<SparseWords> m_pSparse;
};
