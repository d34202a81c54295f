#pragma once

#include <array>
#include <cstdint>

// The 2-bit code of a plain base: a 0, c 1, g 2, t 3, in either case. Node codes of base strands,
// packed sequences, the generator's tables, the comparison codes of a sequence and the rows of
// the nearest-neighbour tables all count bases this way; the complement of a base is 3 minus its
// code.
class BaseCode {
public:
    static constexpr unsigned kNone = 4; // a letter that is no plain base
    static constexpr char kLetters[] = "acgt";

    static constexpr unsigned of(char letter);
    // The digit of a node code, in which a letter that is no plain base counts as a.
    static constexpr unsigned digit(char letter)
    {
        const unsigned code = of(letter);
        return code == kNone ? 0 : code;
    }
    static constexpr char letter(unsigned code) { return kLetters[code]; }
    static constexpr unsigned complement(unsigned code) { return 3 - code; }
};

namespace baseCodeTable {

constexpr std::array<std::uint8_t, 256> make()
{
    std::array<std::uint8_t, 256> codes{};
    codes.fill(BaseCode::kNone);
    for (std::uint8_t code = 0; code < 4; ++code) {
        codes[static_cast<unsigned char>(BaseCode::kLetters[code])] = code;
        codes[static_cast<unsigned char>(BaseCode::kLetters[code] - 'a' + 'A')] = code;
    }
    return codes;
}

inline constexpr std::array<std::uint8_t, 256> kOfLetter = make();

} // namespace baseCodeTable

constexpr unsigned BaseCode::of(char letter)
{
    return baseCodeTable::kOfLetter[static_cast<unsigned char>(letter)];
}
