#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

// One bit per base-strand node, indexed by the 64-bit node code. The storage comes from calloc,
// so the pages of a large, sparsely marked set (the used marks at k = 16 span 512 MiB) are only
// mapped where a bit was ever set.
class NodeBitSet {
public:
    NodeBitSet() = default;
    explicit NodeBitSet(std::uint64_t size);

    std::uint64_t size() const { return m_nSize; }
    std::uint64_t wordCount() const { return (m_nSize + 63) / 64; }

    bool test(std::uint64_t i) const { return (m_pWords[i >> 6] >> (i & 63)) & 1; }
    void set(std::uint64_t i) { m_pWords[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void reset(std::uint64_t i) { m_pWords[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }

    // set() that other threads may call at the same time; whether the bit was clear before.
    bool setShared(std::uint64_t i)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        return (std::atomic_ref<std::uint64_t>(m_pWords[i >> 6]).fetch_or(bit, std::memory_order_relaxed) & bit) == 0;
    }

    std::uint64_t word(std::uint64_t w) const { return m_pWords[w]; }
    std::uint64_t& word(std::uint64_t w) { return m_pWords[w]; }

    // Sets every bit of the last word beyond size(), so that the complement of a word never
    // counts a node that does not exist.
    void setPadding();

private:
    struct FreeWords {
        void operator()(std::uint64_t* words) const { std::free(words); }
    };

    std::uint64_t m_nSize = 0;
    std::unique_ptr<std::uint64_t[], FreeWords> m_pWords;
};
