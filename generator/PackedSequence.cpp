#include "generator/PackedSequence.h"

#include "sequence/BaseCode.h"
#include "sequence/SYSDNA.h"

#include <string_view>

PackedSequence::PackedSequence(const SYSDNA& sequence) : m_nLength(sequence.length())
{
    m_vecWords.assign(m_nLength / 32 + 2, 0);
    const std::string_view letters = sequence.letters();
    for (SizeType i = 0; i < m_nLength; ++i) {
        const unsigned code = BaseCode::of(letters[i]);
        if (code == BaseCode::kNone) {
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
    // Base i is the complement of base length - 1 - i, so aac becomes gtt. A sequence that is not
    // plain skips the loop and keeps only its length and zero words.
    for (SizeType i = 0; m_bPlain && i < m_nLength; ++i) {
        const SizeType from = m_nLength - 1 - i;
        const std::uint64_t code =
            BaseCode::complement(static_cast<unsigned>((m_vecWords[from / 32] >> (2 * (from % 32))) & 3));
        result.m_vecWords[i / 32] |= code << (2 * (i % 32));
    }
    return result;
}
