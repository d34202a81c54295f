#include "generator/ForbiddenMarks.h"

#include "generator/ParallelFor.h"

#include <algorithm>

ForbiddenMarks::ForbiddenMarks(unsigned k, const StrandRules& rules, MarkLayout layout)
    : m_coding(k), m_marks(m_coding.nodeCount(), layout)
{
    if (layout == MarkLayout::Sparse) {
        const StrandRules::Masks masks(k, rules);
        if (!masks.forbidsNothing())
            m_masks = masks;
        return;
    }
    forbidByRules(rules);
    forbidSelfComplementary();
    m_marks.setPadding();
}

ForbiddenMarks::ForbiddenMarks(NodeBitSet marks) : m_marks(std::move(marks))
{
    m_marks.setPadding();
}

std::uint64_t ForbiddenMarks::computedWord(std::uint64_t w) const
{
    if (const std::uint64_t* words = m_marks.denseWords())
        return words[w];
    std::uint64_t bits = selfComplementaryIn(w);
    if (m_masks)
        bits |= m_masks->forbiddenIn(w);
    const std::uint64_t nodes = m_coding.nodeCount();
    if (nodes < 64)
        bits |= ~std::uint64_t{0} << nodes;
    return bits;
}

std::uint64_t ForbiddenMarks::computedCount(std::uint64_t first, std::uint64_t end) const
{
    std::uint64_t count = 0;
    if (const std::uint64_t* words = m_marks.denseWords()) {
        for (std::uint64_t w = first; w < end; ++w)
            count += bitCount(words[w]);
        return count;
    }
    if (m_masks || m_coding.nodeCount() < 64) {
        for (std::uint64_t w = first; w < end; ++w)
            count += bitCount(computedWord(w));
        return count;
    }
    return selfComplementaryBelow(64 * end) - selfComplementaryBelow(64 * first);
}

void ForbiddenMarks::forbidByRules(const StrandRules& rules)
{
    const StrandRules::Masks masks(m_coding.baseLength(), rules);
    if (masks.forbidsNothing())
        return;
    parallelFor(m_marks.wordCount(), [&](std::uint64_t w) { m_marks.word(w) = masks.forbiddenIn(w); });
}

void ForbiddenMarks::forbidSelfComplementary()
{
    const unsigned k = m_coding.baseLength();
    if (k % 2)
        return;
    const unsigned half = k / 2;
    for (std::uint64_t x = 0; x < std::uint64_t{1} << (2 * half); ++x)
        m_marks.set((x << (2 * half)) | StrandCoding::reverseComplement(x, half));
}

// A node is self-complementary when its second half is the reverse complement of its first,
// which only an even k allows. From k = 6 on, the first half is fixed within a word, so a word
// holds one such node at most.
std::uint64_t ForbiddenMarks::selfComplementaryIn(std::uint64_t w) const
{
    const unsigned k = m_coding.baseLength();
    if (k % 2)
        return 0;
    const unsigned half = k / 2;
    if (k < 6) {
        std::uint64_t bits = 0;
        for (std::uint64_t v = 64 * w; v < std::min(64 * w + 64, m_coding.nodeCount()); ++v)
            if (m_coding.complement(v) == v)
                bits |= std::uint64_t{1} << (v & 63);
        return bits;
    }
    const std::uint64_t x = w >> (2 * half - 6);
    const std::uint64_t v = (x << (2 * half)) | StrandCoding::reverseComplement(x, half);
    return v >> 6 == w ? std::uint64_t{1} << (v & 63) : 0;
}

// Self-complementary nodes ascend with their first half x, so those below v are the ones of every
// smaller first half and, perhaps, the one of v's own.
std::uint64_t ForbiddenMarks::selfComplementaryBelow(std::uint64_t v) const
{
    const unsigned k = m_coding.baseLength();
    if (k % 2)
        return 0;
    const unsigned half = k / 2;
    const std::uint64_t halves = std::uint64_t{1} << (2 * half);
    const std::uint64_t x = v >> (2 * half);
    if (x >= halves)
        return halves;
    return x + (StrandCoding::reverseComplement(x, half) < (v & (halves - 1)) ? 1 : 0);
}
