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
