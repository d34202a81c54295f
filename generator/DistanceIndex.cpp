#include "generator/DistanceIndex.h"

#include "generator/DistanceKeys.h"
#include "generator/SequenceDistance.h"

#include <algorithm>
#include <bit>

std::vector<std::uint64_t> DistanceIndex::keysOf(std::string_view text) const
{
    return m_kind == DistanceKind::Hamming ? DistanceKeys::hammingBlocks(text, m_nMinDistance)
                                           : DistanceKeys::deletions(text, m_nMinDistance);
}

std::string_view DistanceIndex::textOf(SizeType sequence) const
{
    const std::size_t first = sequence == 0 ? 0 : m_ends[sequence - 1];
    return std::string_view(m_letters).substr(first, m_ends[sequence] - first);
}

void DistanceIndex::place(std::uint64_t key, SizeType sequence)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = key & mask;
    while (m_slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_slots[slot] = (key & 0xffffffff00000000ULL) | (std::uint64_t{sequence} + 1);
    ++m_nUsed;
}

void DistanceIndex::grow(std::size_t entries)
{
    m_slots.assign(std::max<std::size_t>(1024, std::bit_ceil(2 * entries)), 0);
    m_nUsed = 0;
    for (SizeType sequence = 0; sequence < size(); ++sequence)
        for (const std::uint64_t key : keysOf(textOf(sequence)))
            place(key, sequence);
}

void DistanceIndex::add(std::string_view text)
{
    m_letters.append(text);
    m_ends.push_back(m_letters.size());
    const std::vector<std::uint64_t> keys = keysOf(text);
    if (2 * (m_nUsed + keys.size()) > m_slots.size()) {
        grow(2 * (m_nUsed + keys.size())); // takes the new sequence's keys too
        return;
    }
    for (const std::uint64_t key : keys)
        place(key, size() - 1);
}

bool DistanceIndex::hasCloser(std::string_view text) const
{
    if (m_slots.empty() || m_nMinDistance == 0)
        return false;
    const std::size_t mask = m_slots.size() - 1;
    std::vector<SizeType> compared;
    for (const std::uint64_t key : keysOf(text)) {
        for (std::size_t slot = key & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
            if ((m_slots[slot] ^ key) >> 32 != 0)
                continue;
            const SizeType sequence = static_cast<SizeType>((m_slots[slot] & 0xffffffffULL) - 1);
            if (std::find(compared.begin(), compared.end(), sequence) != compared.end())
                continue;
            compared.push_back(sequence);
            const std::string_view other = textOf(sequence);
            const std::size_t distance = m_kind == DistanceKind::Hamming
                                             ? hammingDistanceBelow(text, other, m_nMinDistance)
                                             : editDistanceBelow(text, other, m_nMinDistance);
            if (distance < m_nMinDistance)
                return true;
        }
    }
    return false;
}
