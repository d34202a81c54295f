#pragma once

#include "generator/MixedBits.h"
#include "generator/WindowKey.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The key of every window of k bases, by which findRepeatedStrands finds the strands that repeat:
// up to 32 bases the smaller of its code and its reverse complement's, beyond a hash of the
// smaller of the two polynomial values, which agree for a window and its reverse complement read
// at another place.
class WindowKeys {
public:
    static constexpr unsigned kMaxCodedLength = 32;

    explicit WindowKeys(unsigned k)
        : m_nK(k), m_nMask(k >= kMaxCodedLength ? ~std::uint64_t{0} : (std::uint64_t{1} << (2 * k)) - 1)
    {
        for (unsigned i = 1; i < k; ++i)
            m_nTopPower *= kHashBase;
    }

    unsigned length() const { return m_nK; }

    // visit(position, WindowKey) for each window of text that holds only bases and starts at a
    // position in [from, to).
    template <class Visit>
    void forEach(std::string_view text, std::size_t from, std::size_t to, Visit visit) const
    {
        std::uint64_t forward = 0, reverse = 0;
        std::uint64_t power = 1; // kHashBase^run while the window fills
        unsigned run = 0;
        const std::size_t end = std::min(text.size(), to + m_nK - 1);
        for (std::size_t i = from >= m_nK - 1 ? from - (m_nK - 1) : 0; i < end; ++i) {
            const std::int8_t code = kBaseCode[static_cast<unsigned char>(text[i])];
            if (code < 0) {
                run = 0;
                forward = reverse = 0;
                power = 1;
                continue;
            }
            const auto base = static_cast<std::uint64_t>(code);
            if (m_nK <= kMaxCodedLength) {
                forward = ((forward << 2) | base) & m_nMask;
                reverse = (reverse >> 2) | ((3 - base) << (2 * (m_nK - 1)));
            } else {
                if (run >= m_nK) {
                    const auto out = static_cast<std::uint64_t>(kBaseCode[static_cast<unsigned char>(text[i - m_nK])]);
                    forward -= out * m_nTopPower;
                    reverse = (reverse - (3 - out)) * m_nInverseBase;
                }
                forward = forward * kHashBase + base;
                reverse += (3 - base) * (run >= m_nK ? m_nTopPower : power);
                power *= kHashBase;
            }
            if (++run >= m_nK && i + 1 - m_nK >= from) {
                const std::uint64_t key = std::min(forward, reverse);
                visit(i + 1 - m_nK,
                      WindowKey{m_nK <= kMaxCodedLength ? key : mixedBits(key), forward == reverse, reverse < forward});
            }
        }
    }

private:
    // The code of a base, -1 for a letter that is none: a sign test in the loop above, which takes
    // fewer instructions there than BaseCode's.
    static constexpr std::array<std::int8_t, 256> kBaseCode = [] {
        std::array<std::int8_t, 256> table{};
        table.fill(-1);
        table['a'] = table['A'] = 0;
        table['c'] = table['C'] = 1;
        table['g'] = table['G'] = 2;
        table['t'] = table['T'] = 3;
        return table;
    }();
    static constexpr std::uint64_t kHashBase = 0x9E3779B97F4A7C15; // odd, so that it has an inverse mod 2^64

    static constexpr std::uint64_t inverse(std::uint64_t odd)
    {
        std::uint64_t x = odd; // Newton's iteration doubles the correct low bits each step
        for (int i = 0; i < 5; ++i)
            x *= 2 - odd * x;
        return x;
    }

    unsigned m_nK;
    std::uint64_t m_nMask;
    std::uint64_t m_nTopPower = 1;
    std::uint64_t m_nInverseBase = inverse(kHashBase);
};
