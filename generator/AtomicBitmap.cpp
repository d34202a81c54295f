#include "generator/AtomicBitmap.h"

#include "generator/Joined.h"
#include "generator/ParallelFor.h"

#include <algorithm>
#include <bit>

void AtomicBitmap::clear()
{
    std::fill(m_words.begin(), m_words.end(), 0);
}

std::vector<std::uint64_t> AtomicBitmap::setBits() const
{
    constexpr std::size_t kWordsPerPart = 1 << 16;
    std::vector<std::vector<std::uint64_t>> bitsOf((m_words.size() + kWordsPerPart - 1) / kWordsPerPart);
    parallelParts(bitsOf.size(), [&](std::size_t part) {
        const std::size_t last = std::min(m_words.size(), (part + 1) * kWordsPerPart);
        for (std::size_t w = part * kWordsPerPart; w < last; ++w)
            for (std::uint64_t word = m_words[w]; word != 0; word &= word - 1)
                bitsOf[part].push_back(std::uint64_t{w} * 64 + static_cast<unsigned>(std::countr_zero(word)));
    });
    return joined(bitsOf);
}
