#include "generator/SparseWords.h"

namespace {

constexpr unsigned kInitialBits = 10;

} // namespace

SparseWords::SparseWords() : m_vecEntries(std::size_t{1} << kInitialBits, Entry{0, 0}), m_nShift(64 - kInitialBits)
{
}

std::uint64_t SparseWords::get(std::uint64_t w) const
{
    for (std::uint64_t slot = home(w);; slot = (slot + 1) & mask()) {
        const Entry& entry = m_vecEntries[slot];
        if (entry.key == w + 1)
            return entry.bits;
        if (entry.key == 0)
            return 0;
    }
}

std::uint64_t& SparseWords::at(std::uint64_t w)
{
    // Kept at most half full, so that a search for an absent word ends soon.
    if (2 * (m_nCount + 1) > m_vecEntries.size())
        grow();
    std::uint64_t slot = home(w);
    while (m_vecEntries[slot].key != w + 1) {
        if (m_vecEntries[slot].key == 0) {
            m_vecEntries[slot].key = w + 1;
            ++m_nCount;
            break;
        }
        slot = (slot + 1) & mask();
    }
    return m_vecEntries[slot].bits;
}

void SparseWords::grow()
{
    std::vector<Entry> old(2 * m_vecEntries.size(), Entry{0, 0});
    old.swap(m_vecEntries);
    --m_nShift;
    for (const Entry& entry : old) {
        if (entry.key == 0)
            continue;
        std::uint64_t slot = home(entry.key - 1);
        while (m_vecEntries[slot].key != 0)
            slot = (slot + 1) & mask();
        m_vecEntries[slot] = entry;
    }
}
