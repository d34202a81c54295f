#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The repeated keys of findRepeatedStrands' first pass in order, each known by its rank. An index
// of where the keys of each value of the leading bits start leaves a search among a few keys.
class KeyRanks {
public:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    KeyRanks(std::vector<std::uint64_t> sortedKeys, unsigned bits);

    std::size_t size() const { return m_keys.size(); }
    std::uint64_t key(std::uint32_t rank) const { return m_keys[rank]; }
    const std::vector<std::uint64_t>& keys() const { return m_keys; }
    // Where the search for a key reads: the index of its leading bits, then the keys it points to.
    const void* indexAddress(std::uint64_t key) const { return &m_starts[key >> m_nShift]; }
    const void* keysAddress(std::uint64_t key) const { return m_keys.data() + m_starts[key >> m_nShift]; }
    std::uint32_t rankOf(std::uint64_t key) const
    {
        const std::size_t bucket = key >> m_nShift;
        const auto first = m_keys.begin() + m_starts[bucket];
        const auto last = m_keys.begin() + m_starts[bucket + 1];
        const auto it = std::lower_bound(first, last, key);
        return it != last && *it == key ? static_cast<std::uint32_t>(it - m_keys.begin()) : kAbsent;
    }

private:
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_starts;
    unsigned m_nShift;
};
