#include "generator/KeyRanks.h"

#include <stdexcept>
#include <utility>

KeyRanks::KeyRanks(std::vector<std::uint64_t> sortedKeys, unsigned bits) : m_keys(std::move(sortedKeys))
{
    if (m_keys.size() >= kAbsent)
        throw std::length_error("findDuplicateStrands: too many repeated strands");
    constexpr unsigned kMaxIndexBits = 24;
    unsigned indexBits = 1;
    while (indexBits < std::min(bits, kMaxIndexBits) && (std::size_t{1} << indexBits) < m_keys.size())
        ++indexBits;
    m_nShift = bits - indexBits;
    m_starts.assign((std::size_t{1} << indexBits) + 1, 0);
    for (const std::uint64_t key : m_keys)
        ++m_starts[(key >> m_nShift) + 1];
    for (std::size_t i = 1; i < m_starts.size(); ++i)
        m_starts[i] += m_starts[i - 1];
}
