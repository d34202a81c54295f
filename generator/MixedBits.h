#pragma once

#include <cstdint>

// The bits of a 64-bit value stirred so that each of the high bits depends on all of them: keys
// that differ in a few bits fall far apart in a table indexed by the leading bits.
constexpr std::uint64_t mixedBits(std::uint64_t h)
{
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9;
    h ^= h >> 29;
    return h;
}
