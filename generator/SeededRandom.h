#pragma once

#include "generator/BitCount.h"

#include <bit>
#include <cstdint>

// xoshiro256** (Blackman and Vigna, 2018), the random source of the design strategies beside the
// walk. Its state is filled by SplitMix64 from the seed, whose output function scrambles every
// bit of the counter, so neighbouring seeds start streams that look independent.
class SeededRandom {
    __extension__ typedef unsigned __int128 Wide;

public:
    explicit SeededRandom(std::uint64_t seed)
    {
        std::uint64_t counter = seed;
        for (std::uint64_t& word : m_state)
            word = splitMix64(counter);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

    // Uniform in [0, n) for n >= 1, without bias (Lemire's multiply-and-reject).
    std::uint64_t below(std::uint64_t n)
    {
        Wide product = static_cast<Wide>(next()) * n;
        auto low = static_cast<std::uint64_t>(product);
        if (low < n) {
            const std::uint64_t threshold = -n % n;
            while (low < threshold) {
                product = static_cast<Wide>(next()) * n;
                low = static_cast<std::uint64_t>(product);
            }
        }
        return static_cast<std::uint64_t>(product >> 64);
    }

    // One of the set bits of mask (not 0), each as likely: the number of the bit.
    unsigned setBit(unsigned mask) { return selectInWord(mask, below(bitCount(mask))); }

    static std::uint64_t splitMix64(std::uint64_t& counter)
    {
        std::uint64_t z = (counter += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state[4];
};
