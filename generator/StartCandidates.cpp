#include "generator/StartCandidates.h"

#include "generator/BitCount.h"
#include "generator/ParallelFor.h"

#include <algorithm>
#include <bit>
#include <numeric>

void StartCandidates::reset(const ForbiddenMarks& forbidden)
{
    m_pForbidden = &forbidden;
    m_retired = NodeBitSet(forbidden.size(), forbidden.isDense() ? MarkLayout::Dense : MarkLayout::Sparse);
    countBlocks(forbidden);
    m_nSize = std::accumulate(m_vecTree.begin(), m_vecTree.end(), std::uint64_t{0});
    const std::uint64_t blocks = blockCount();
    for (std::uint64_t i = 1; i <= blocks; ++i) {
        const std::uint64_t parent = i + (i & (~i + 1));
        if (parent <= blocks)
            m_vecTree[parent] += m_vecTree[i];
    }
    m_nTopStep = blocks ? std::bit_floor(blocks) : 0;
}

// A sparse set's stored marks, few by its choice, are taken off where they add to the computed
// ones.
void StartCandidates::countBlocks(const ForbiddenMarks& forbidden)
{
    const std::uint64_t words = forbidden.wordCount();
    const std::uint64_t blocks = (words + kWordsPerBlock - 1) / kWordsPerBlock;
    m_vecTree.assign(blocks + 1, 0);
    parallelFor(blocks, [&](std::uint64_t block) {
        const std::uint64_t first = block * kWordsPerBlock, end = std::min(words, first + kWordsPerBlock);
        m_vecTree[block + 1] = 64 * (end - first) - forbidden.computedCount(first, end);
    });
    if (forbidden.isDense())
        return;
    forbidden.forEachStoredWord([&](std::uint64_t w, std::uint64_t bits) {
        m_vecTree[w / kWordsPerBlock + 1] -= bitCount(bits & ~forbidden.computedWord(w));
    });
}

void StartCandidates::retire(std::uint64_t v)
{
    if (m_retired.testAndSet(v) || m_pForbidden->test(v))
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
        const auto count = std::uint64_t{bitCount(bits)};
        if (i < count)
            return w * 64 + selectInWord(bits, i);
        i -= count;
    }
}

template <class Visit>
void StartCandidates::forEachMatchingWord(const std::vector<unsigned>& allowed, Visit visit) const
{
    const auto k = static_cast<unsigned>(allowed.size());
    const unsigned lowDigits = std::min(k, 3u), highDigits = k - lowDigits;
    std::uint64_t low = 0;
    for (std::uint64_t j = 0; j < std::uint64_t{1} << (2 * lowDigits); ++j) {
        bool admitted = true;
        for (unsigned d = 0; d < lowDigits; ++d)
            admitted = admitted && (allowed[k - 1 - d] >> ((j >> (2 * d)) & 3) & 1);
        if (admitted)
            low |= std::uint64_t{1} << j;
    }
    std::vector<std::vector<std::uint64_t>> digits(highDigits);
    for (unsigned p = 0; p < highDigits; ++p) {
        for (unsigned h = 0; h < 4; ++h)
            if (allowed[p] >> h & 1)
                digits[p].push_back(h);
        if (digits[p].empty())
            return;
    }
    std::vector<std::size_t> at(highDigits, 0);
    for (;;) {
        std::uint64_t w = 0;
        for (unsigned p = 0; p < highDigits; ++p)
            w = 4 * w + digits[p][at[p]];
        if (visit(w, candidateWord(w) & low))
            return;
        unsigned p = highDigits;
        while (p > 0 && ++at[p - 1] == digits[p - 1].size())
            at[--p] = 0;
        if (p == 0)
            return;
    }
}

std::uint64_t StartCandidates::countMatching(const std::vector<unsigned>& allowed) const
{
    std::uint64_t count = 0;
    forEachMatchingWord(allowed, [&](std::uint64_t, std::uint64_t bits) {
        count += std::uint64_t{bitCount(bits)};
        return false;
    });
    return count;
}

std::uint64_t StartCandidates::selectMatching(const std::vector<unsigned>& allowed, std::uint64_t i) const
{
    std::uint64_t found = 0;
    forEachMatchingWord(allowed, [&](std::uint64_t w, std::uint64_t bits) {
        const auto count = std::uint64_t{bitCount(bits)};
        if (i >= count) {
            i -= count;
            return false;
        }
        found = w * 64 + selectInWord(bits, i);
        return true;
    });
    return found;
}
