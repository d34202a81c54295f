#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

// One bit per key, set by several threads at once.
class AtomicBitmap {
public:
    explicit AtomicBitmap(std::uint64_t bits) : m_words((bits + 63) / 64) {}

    const void* address(std::uint64_t i) const { return &m_words[i >> 6]; }
    bool testAndSet(std::uint64_t i)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        return (std::atomic_ref<std::uint64_t>(m_words[i >> 6]).fetch_or(bit, std::memory_order_relaxed) & bit) != 0;
    }
    // Only once no thread sets bits any more.
    bool test(std::uint64_t i) const { return (m_words[i >> 6] >> (i & 63)) & 1; }
    void clear();
    // In increasing order, found on all cores.
    std::vector<std::uint64_t> setBits() const;

private:
    std::vector<std::uint64_t> m_words;
};
