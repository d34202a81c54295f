#include "generator/StartCandidates.h"

#include <bit>

namespace {

// Position of the set bit of rank i in x.
unsigned selectInWord(std::uint64_t x, std::uint64_t i)
{
    for (; i > 0; --i)
        x &= x - 1;
    return static_cast<unsigned>(std::countr_zero(x));
}

} // namespace

void StartCandidates::reset(const NodeBitSet& forbidden)
{
    m_pForbidden = &forbidden;
    m_retired = NodeBitSet(forbidden.size());
    const std::uint64_t words = forbidden.wordCount();
    const std::uint64_t blocks = (words + kWordsPerBlock - 1) / kWordsPerBlock;
    m_vecTree.assign(blocks + 1, 0);
    m_nSize = 0;
    for (std::uint64_t w = 0; w < words; ++w) {
        const auto count = static_cast<std::uint64_t>(std::popcount(candidateWord(w)));
        m_vecTree[w / kWordsPerBlock + 1] += count;
        m_nSize += count;
    }
    for (std::uint64_t i = 1; i <= blocks; ++i) {
        const std::uint64_t parent = i + (i & (~i + 1));
        if (parent <= blocks)
            m_vecTree[parent] += m_vecTree[i];
    }
    m_nTopStep = blocks ? std::bit_floor(blocks) : 0;
}

void StartCandidates::retire(std::uint64_t v)
{
    if (m_retired.test(v))
        return;
    m_retired.set(v);
    if (m_pForbidden->test(v))
        return;
    --m_nSize;
    for (std::uint64_t i = v / 64 / kWordsPerBlock + 1; i <= blockCount(); i += i & (~i + 1))
        --m_vecTree[i];
}

std::uint64_t StartCandidates::select(std::uint64_t i) const
{
    std::uint64_t block = 0;
    for (std::uint64_t step = m_nTopStep; step > 0; step >>= 1) {
        if (block + step <= blockCount() && m_vecTree[block + step] <= i) {
            block += step;
            i -= m_vecTree[block];
        }
    }
    for (std::uint64_t w = block * kWordsPerBlock;; ++w) {
        const std::uint64_t bits = candidateWord(w);
        const auto count = static_cast<std::uint64_t>(std::popcount(bits));
        if (i < count)
            return w * 64 + selectInWord(bits, i);
        i -= count;
    }
}

template <class Visit>
void StartCandidates::forEachMatchingWord(std::uint64_t mask, std::uint64_t value, Visit visit) const
{
    value &= mask;
    const std::uint64_t free = ~mask & (m_pForbidden->size() - 1) & ~std::uint64_t{63};
    std::uint64_t low = 0;
    for (std::uint64_t j = 0; j < 64; ++j)
        if ((j & mask) == (value & 63))
            low |= std::uint64_t{1} << j;
    std::uint64_t x = 0;
    do {
        const std::uint64_t w = ((value & ~std::uint64_t{63}) | x) >> 6;
        if (visit(w, candidateWord(w) & low))
            return;
        x = ((x | ~free) + 1) & free;
    } while (x != 0);
}

std::uint64_t StartCandidates::countMatching(std::uint64_t mask, std::uint64_t value) const
{
    std::uint64_t count = 0;
    forEachMatchingWord(mask, value, [&](std::uint64_t, std::uint64_t bits) {
        count += static_cast<std::uint64_t>(std::popcount(bits));
        return false;
    });
    return count;
}

std::uint64_t StartCandidates::selectMatching(std::uint64_t mask, std::uint64_t value, std::uint64_t i) const
{
    std::uint64_t found = 0;
    forEachMatchingWord(mask, value, [&](std::uint64_t w, std::uint64_t bits) {
        const auto count = static_cast<std::uint64_t>(std::popcount(bits));
        if (i >= count) {
            i -= count;
            return false;
        }
        found = w * 64 + selectInWord(bits, i);
        return true;
    });
    return found;
}
