#pragma once

#include "generator/BitCount.h"

#include <cstdint>

// The 2-bit code of base strands of length k: a 0, c 1, g 2, t 3, first base most significant.
// Complements and successors are computed from the code, never stored.
class StrandCoding {
public:
    static constexpr std::uint64_t kEvenDigits = 0x5555555555555555;

    StrandCoding() = default;
    explicit StrandCoding(unsigned k) : m_nK(k), m_nNodes(std::uint64_t{1} << (2 * k)) {}

    unsigned baseLength() const { return m_nK; }
    std::uint64_t nodeCount() const { return m_nNodes; }

    // Node v shifted left by one base with base h appended.
    std::uint64_t successor(std::uint64_t v, unsigned h) const { return ((v << 2) & (m_nNodes - 1)) | h; }

    std::uint64_t complement(std::uint64_t v) const { return reverseComplement(v, m_nK); }

    // The first base of v (0 a, 1 c, 2 g, 3 t).
    unsigned firstBase(std::uint64_t v) const { return static_cast<unsigned>(v >> (2 * m_nK - 2)); }

    // Reverse complement of a code of the given number of bases (1 ... 32).
    static std::uint64_t reverseComplement(std::uint64_t v, unsigned digits)
    {
        std::uint64_t x = ~v;
        x = ((x >> 2) & 0x3333333333333333) | ((x & 0x3333333333333333) << 2);
        x = ((x >> 4) & 0x0F0F0F0F0F0F0F0F) | ((x & 0x0F0F0F0F0F0F0F0F) << 4);
        return __builtin_bswap64(x) >> (64 - 2 * digits);
    }

    // Number of c and g bases in a code (the digits 1 and 2, whose two bits differ).
    static unsigned gcCount(std::uint64_t v) { return bitCount((v ^ (v >> 1)) & kEvenDigits); }

    // Bit 2j is set where the digit at position j equals d.
    static std::uint64_t digitsEqual(std::uint64_t v, unsigned d)
    {
        const std::uint64_t same = ~(v ^ (d * kEvenDigits));
        return same & (same >> 1) & kEvenDigits;
    }

private:
    unsigned m_nK = 0;
    std::uint64_t m_nNodes = 0;
};
