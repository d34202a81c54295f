#pragma once

#include "framework/SYSTypes.h"

#include <cstdint>
#include <vector>

class SYSDNA;

// A sequence of a, c, g, t in 2-bit codes, 32 bases per word, base i at bits 2 (i mod 32) of
// word i / 32. A sequence holding any other letter (the invalid marker, NUL) is not plain and
// keeps no codes.
class PackedSequence {
public:
    PackedSequence() = default;
    explicit PackedSequence(const SYSDNA& sequence);

    SizeType length() const { return m_nLength; }
    bool isPlain() const { return m_bPlain; }

    // The 32 bases from position pos on; positions beyond the end read as 0.
    std::uint64_t bases(SizeType pos) const
    {
        const std::size_t word = pos / 32;
        const unsigned shift = 2 * (pos % 32);
        if (shift == 0)
            return m_vecWords[word];
        return (m_vecWords[word] >> shift) | (m_vecWords[word + 1] << (64 - shift));
    }

    PackedSequence reverseComplement() const;

private:
    SizeType m_nLength = 0;
    bool m_bPlain = true;
    std::vector<std::uint64_t> m_vecWords = std::vector<std::uint64_t>(2);
};
