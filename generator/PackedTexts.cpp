#include "generator/PackedTexts.h"

#include "generator/ParallelFor.h"
#include "sequence/BaseCode.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t kLettersPerPart = 1 << 19; // a multiple of 32, so that no word is shared

// The 32 codes of a word in the opposite order.
std::uint64_t reversedCodes(std::uint64_t word)
{
    word = __builtin_bswap64(word);
    word = ((word >> 4) & 0x0F0F0F0F0F0F0F0F) | ((word & 0x0F0F0F0F0F0F0F0F) << 4);
    return ((word >> 2) & 0x3333333333333333) | ((word & 0x3333333333333333) << 2);
}

} // namespace

PackedTexts::PackedTexts(const std::vector<std::string_view>& texts, unsigned k) : m_nK(k)
{
    m_vecStarts.reserve(texts.size() + 1);
    std::uint64_t letters = 0;
    for (const std::string_view text : texts) {
        m_vecStarts.push_back(letters);
        letters += text.size();
    }
    m_vecStarts.push_back(letters);
    // A word beyond the last, so that the 32 bases from any letter on can be read.
    m_vecWords.assign(letters / 32 + 2, 0);
    parallelParts((letters + kLettersPerPart - 1) / kLettersPerPart, [&](std::size_t part) {
        const std::uint64_t first = part * kLettersPerPart;
        const std::uint64_t last = std::min(letters, first + kLettersPerPart);
        auto s = static_cast<std::size_t>(std::upper_bound(m_vecStarts.begin(), m_vecStarts.end(), first) -
                                          m_vecStarts.begin()) -
                 1;
        for (std::uint64_t letter = first; letter < last; ++letter) {
            while (letter >= m_vecStarts[s + 1])
                ++s;
            const std::uint64_t code = BaseCode::digit(texts[s][letter - m_vecStarts[s]]);
            m_vecWords[letter / 32] |= code << (2 * (letter % 32));
        }
    });
}

std::uint64_t PackedTexts::bases(std::uint64_t letter) const
{
    const std::uint64_t w = letter / 32;
    const unsigned shift = 2 * (letter % 32);
    return shift == 0 ? m_vecWords[w] : (m_vecWords[w] >> shift) | (m_vecWords[w + 1] << (64 - shift));
}

// Base j of a reverse reading is the complement, 3 minus the code, of the window's base k - 1 - j.
std::uint64_t PackedTexts::word(const StrandOccurrence& at, unsigned i) const
{
    const unsigned count = std::min(32u, m_nK - 32 * i);
    const std::uint64_t mask = count == 32 ? ~std::uint64_t{0} : (std::uint64_t{1} << (2 * count)) - 1;
    const std::uint64_t window = m_vecStarts[at.sequence] + at.position;
    if (!at.reverse)
        return bases(window + 32 * i) & mask;
    const std::uint64_t lowest = window + m_nK - 32 * i - count;
    return ~(reversedCodes(bases(lowest)) >> (2 * (32 - count))) & mask;
}

int PackedTexts::compare(const StrandOccurrence& a, const StrandOccurrence& b) const
{
    for (unsigned i = 0; 32 * i < m_nK; ++i) {
        const std::uint64_t x = word(a, i);
        const std::uint64_t y = word(b, i);
        if (x != y) {
            const unsigned shift = static_cast<unsigned>(std::countr_zero(x ^ y)) & ~1u;
            return ((x >> shift) & 3) < ((y >> shift) & 3) ? -1 : 1;
        }
    }
    return 0;
}
