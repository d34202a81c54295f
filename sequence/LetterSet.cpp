/*
 * Filters text against the table of accepted bytes, with vector shuffles where the processor and
 * the table allow. splitIntoNibbles needs the 256-entry table filled first; it derives the two
 * nibble tables and picks the lookup, on which copyAccepted later switches. The vector paths copy
 * 64-byte blocks that are accepted whole and leave blocks with a rejected byte, and the tail
 * shorter than a block, to copyAcceptedByTable, so the output is the same whichever path runs.
 */
#include "sequence/LetterSet.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUORVANE_NIBBLE_SHUFFLE 1
#endif

void LetterSet::splitIntoNibbles(Lookup widest)
{
    std::array<std::uint16_t, 8> kinds{};
    std::size_t kindCount = 0;
    for (std::size_t high = 0; high < 16; ++high) {
        std::uint16_t row = 0;
        for (std::size_t low = 0; low < 16; ++low)
            row = static_cast<std::uint16_t>(row | (m_arrAccepted[high * 16 + low] ? 1U << low : 0U));
        // A row that accepts nothing takes up no kind. Its high-nibble entry stays 0, so the AND
        // with any low-nibble entry is 0 and the byte is rejected.
        if (row == 0)
            continue;
        std::size_t kind = 0;
        while (kind < kindCount && kinds[kind] != row)
            ++kind;
        if (kind == kindCount) {
            // A ninth kind has no bit left in a byte. Returning here keeps m_lookup at ByTable, so
            // the half-filled nibble tables are never read.
            if (kindCount == kinds.size())
                return;
            kinds[kindCount++] = row;
        }
        // For a rule accepting acgt in both cases, rows 4 and 6 accept low nibbles 1, 3 and 7
        // (kind bit 1), rows 5 and 7 accept 4 (kind bit 2). 'D' is 0x44: its low entry is 2, its
        // high entry 1, they share no bit, and it is rejected.
        m_arrHighNibble[high] = static_cast<std::uint8_t>(1U << kind);
        for (std::size_t low = 0; low < 16; ++low)
            if (row & (1U << low))
                m_arrLowNibble[low] = static_cast<std::uint8_t>(m_arrLowNibble[low] | 1U << kind);
    }
#if defined(QUORVANE_NIBBLE_SHUFFLE)
    // The comparisons rely on the enumerators of Lookup standing in order of width.
    if (widest >= Lookup::By32Nibbles && __builtin_cpu_supports("avx2"))
        m_lookup = Lookup::By32Nibbles;
    else if (widest >= Lookup::By16Nibbles && __builtin_cpu_supports("ssse3"))
        m_lookup = Lookup::By16Nibbles;
#endif
}

char* LetterSet::copyAcceptedByTable(std::string_view text, char* out) const
{
    for (const char letter : text) {
        *out = letter;
        // The byte is stored before it is judged, and out moves on only if it is accepted, so the
        // next store overwrites a rejected one. Since out advances at most one per byte read, it
        // never overtakes the reading position when filtering in place.
        out += contains(letter) ? 1 : 0;
    }
    return out;
}

#if defined(QUORVANE_NIBBLE_SHUFFLE)
namespace {

// Each byte of the result is 0xFF where the byte of bytes is rejected.
__attribute__((target("ssse3"))) __m128i rejected16(__m128i bytes, __m128i lowTable, __m128i highTable)
{
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i low = _mm_and_si128(bytes, nibble);
    // The shift works on 16-bit units and drags in bits of the neighbouring byte, which the mask
    // removes. The mask on the low nibble also clears bit 7, which would make the shuffle return 0
    // whatever the table holds.
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
    const __m128i kinds = _mm_and_si128(_mm_shuffle_epi8(lowTable, low), _mm_shuffle_epi8(highTable, high));
    return _mm_cmpeq_epi8(kinds, _mm_setzero_si128());
}

// The 256-bit shuffle looks up within each 16-byte half on its own, so both halves of each table
// argument must hold the same 16 entries.
__attribute__((target("avx2"))) __m256i rejected32(__m256i bytes, __m256i lowTable, __m256i highTable)
{
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i low = _mm256_and_si256(bytes, nibble);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble);
    const __m256i kinds = _mm256_and_si256(_mm256_shuffle_epi8(lowTable, low), _mm256_shuffle_epi8(highTable, high));
    return _mm256_cmpeq_epi8(kinds, _mm256_setzero_si256());
}

} // namespace

// A block is loaded whole before any of it is stored, so that out may trail the text's bytes.
__attribute__((target("ssse3"))) char* LetterSet::copyAcceptedBy16Nibbles(std::string_view text, char* out) const
{
    // The aligned load is valid because the member is declared alignas(16).
    const __m128i lowTable = _mm_load_si128(reinterpret_cast<const __m128i*>(m_arrLowNibble.data()));
    const __m128i highTable = _mm_load_si128(reinterpret_cast<const __m128i*>(m_arrHighNibble.data()));
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        const auto* in = reinterpret_cast<const __m128i*>(text.data() + i);
        const __m128i b0 = _mm_loadu_si128(in), b1 = _mm_loadu_si128(in + 1);
        const __m128i b2 = _mm_loadu_si128(in + 2), b3 = _mm_loadu_si128(in + 3);
        const __m128i rejected =
            _mm_or_si128(_mm_or_si128(rejected16(b0, lowTable, highTable), rejected16(b1, lowTable, highTable)),
                         _mm_or_si128(rejected16(b2, lowTable, highTable), rejected16(b3, lowTable, highTable)));
        // One rejected byte sends all 64 through the table. Afterwards out trails the input by the
        // number of bytes dropped, so the stores below must not assume any alignment.
        if (_mm_movemask_epi8(rejected) != 0) {
            out = copyAcceptedByTable(text.substr(i, kBlock), out);
            continue;
        }
        auto* to = reinterpret_cast<__m128i*>(out);
        _mm_storeu_si128(to, b0);
        _mm_storeu_si128(to + 1, b1);
        _mm_storeu_si128(to + 2, b2);
        _mm_storeu_si128(to + 3, b3);
        out += kBlock;
    }
    // i is at most text.size() here, so substr cannot throw; it is empty when the length is a
    // multiple of 64.
    return copyAcceptedByTable(text.substr(i), out);
}

__attribute__((target("avx2"))) char* LetterSet::copyAcceptedBy32Nibbles(std::string_view text, char* out) const
{
    const __m256i lowTable =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(m_arrLowNibble.data())));
    const __m256i highTable =
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(m_arrHighNibble.data())));
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        const auto* in = reinterpret_cast<const __m256i*>(text.data() + i);
        const __m256i b0 = _mm256_loadu_si256(in), b1 = _mm256_loadu_si256(in + 1);
        const __m256i rejected =
            _mm256_or_si256(rejected32(b0, lowTable, highTable), rejected32(b1, lowTable, highTable));
        if (_mm256_movemask_epi8(rejected) != 0) {
            out = copyAcceptedByTable(text.substr(i, kBlock), out);
            continue;
        }
        auto* to = reinterpret_cast<__m256i*>(out);
        _mm256_storeu_si256(to, b0);
        _mm256_storeu_si256(to + 1, b1);
        out += kBlock;
    }
    return copyAcceptedByTable(text.substr(i), out);
}
#else
// Without the shuffles m_lookup stays ByTable; these two bodies give the declared methods a
// definition with the same result.
char* LetterSet::copyAcceptedBy16Nibbles(std::string_view text, char* out) const
{
    return copyAcceptedByTable(text, out);
}

char* LetterSet::copyAcceptedBy32Nibbles(std::string_view text, char* out) const
{
    return copyAcceptedByTable(text, out);
}
#endif

char* LetterSet::copyAccepted(std::string_view text, char* out) const
{
    switch (m_lookup) {
    case Lookup::By32Nibbles:
        return copyAcceptedBy32Nibbles(text, out);
    case Lookup::By16Nibbles:
        return copyAcceptedBy16Nibbles(text, out);
    case Lookup::ByTable:
        break;
    }
    return copyAcceptedByTable(text, out);
}
