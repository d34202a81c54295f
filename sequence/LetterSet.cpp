#include "sequence/LetterSet.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUORVANE_NIBBLE_SHUFFLE 1
#endif

void LetterSet::splitIntoNibbles()
{
    std::array<std::uint16_t, 8> kinds{};
    std::size_t kindCount = 0;
    for (std::size_t high = 0; high < 16; ++high) {
        std::uint16_t row = 0;
        for (std::size_t low = 0; low < 16; ++low)
            row = static_cast<std::uint16_t>(row | (m_arrAccepted[high * 16 + low] ? 1U << low : 0U));
        if (row == 0)
            continue;
        std::size_t kind = 0;
        while (kind < kindCount && kinds[kind] != row)
            ++kind;
        if (kind == kindCount) {
            if (kindCount == kinds.size())
                return;
            kinds[kindCount++] = row;
        }
        m_arrHighNibble[high] = static_cast<std::uint8_t>(1U << kind);
        for (std::size_t low = 0; low < 16; ++low)
            if (row & (1U << low))
                m_arrLowNibble[low] = static_cast<std::uint8_t>(m_arrLowNibble[low] | 1U << kind);
    }
#if defined(QUORVANE_NIBBLE_SHUFFLE)
    m_bByNibbles = __builtin_cpu_supports("ssse3");
#endif
}

bool LetterSet::containsAllByTable(std::string_view text) const
{
    for (const char letter : text)
        if (!contains(letter))
            return false;
    return true;
}

#if defined(QUORVANE_NIBBLE_SHUFFLE)
__attribute__((target("ssse3"))) bool LetterSet::containsAllByNibbles(std::string_view text) const
{
    constexpr std::size_t kBlock = 64;
    const __m128i lowTable = _mm_load_si128(reinterpret_cast<const __m128i*>(m_arrLowNibble.data()));
    const __m128i highTable = _mm_load_si128(reinterpret_cast<const __m128i*>(m_arrHighNibble.data()));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        __m128i rejected = zero;
        for (std::size_t part = 0; part < kBlock; part += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + part));
            const __m128i low = _mm_and_si128(bytes, nibble);
            const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
            const __m128i kinds = _mm_and_si128(_mm_shuffle_epi8(lowTable, low), _mm_shuffle_epi8(highTable, high));
            rejected = _mm_or_si128(rejected, _mm_cmpeq_epi8(kinds, zero));
        }
        if (_mm_movemask_epi8(rejected) != 0)
            return false;
    }
    return containsAllByTable(text.substr(i));
}
#else
bool LetterSet::containsAllByNibbles(std::string_view text) const
{
    return containsAllByTable(text);
}
#endif

bool LetterSet::containsAll(std::string_view text) const
{
    return m_bByNibbles ? containsAllByNibbles(text) : containsAllByTable(text);
}

char* LetterSet::copyAccepted(std::string_view text, char* out) const
{
    for (const char letter : text) {
        *out = letter;
        out += contains(letter) ? 1 : 0;
    }
    return out;
}
