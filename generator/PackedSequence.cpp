#include "generator/PackedSequence.h"

#include "sequence/SYSDNA.h"

#include <array>

namespace {

constexpr int kNotPlain = -1;

constexpr std::array<int, 256> letterCodes()
{
    std::array<int, 256> codes{};
    codes.fill(kNotPlain);
    codes['a'] = codes['A'] = 0;
    codes['c'] = codes['C'] = 1;
    codes['g'] = codes['G'] = 2;
    codes['t'] = codes['T'] = 3;
    return codes;
}

constexpr std::array<int, 256> kLetterCodes = letterCodes();

} // namespace

PackedSequence::PackedSequence(const SYSDNA& sequence) : m_nLength(sequence.Length())
{
    m_vecWords.assign(m_nLength / 32 + 2, 0);
    for (SizeType i = 0; i < m_nLength; ++i) {
        const int code = kLetterCodes[static_cast<unsigned char>(sequence[i].Letter())];
        if (code == kNotPlain) {
            m_bPlain = false;
            m_vecWords.assign(2, 0);
            return;
        }
        m_vecWords[i / 32] |= std::uint64_t(code) << (2 * (i % 32));
    }
}

PackedSequence PackedSequence::reverseComplement() const
{
    PackedSequence result;
    result.m_nLength = m_nLength;
    result.m_bPlain = m_bPlain;
    result.m_vecWords.assign(m_vecWords.size(), 0);
    for (SizeType i = 0; m_bPlain && i < m_nLength; ++i) {
        const SizeType from = m_nLength - 1 - i;
        const std::uint64_t code = 3 - ((m_vecWords[from / 32] >> (2 * (from % 32))) & 3);
        result.m_vecWords[i / 32] |= code << (2 * (i % 32));
    }
    return result;
}
