#pragma once

#include <bit>
#include <cstdint>

// The set bits of a word, summed in parallel over ever wider fields. Inline, where std::popcount
// calls the run-time library on the baseline x86-64 target, which has no popcount instruction.
constexpr unsigned bitCount(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555);
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<unsigned>((x * 0x0101010101010101) >> 56);
}

// Position of the set bit of rank i in x, for i below bitCount(x).
constexpr unsigned selectInWord(std::uint64_t x, std::uint64_t i)
{
    for (; i > 0; --i)
        x &= x - 1;
    return static_cast<unsigned>(std::countr_zero(x));
}
