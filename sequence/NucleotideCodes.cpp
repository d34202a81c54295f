/*
 * Translates sequences into one-byte codes through a table built at compile time, and complements
 * such code strings in forward or reversed order.
 */
#include "sequence/NucleotideCodes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::uint8_t, 256> makeCodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (unsigned letter = 0; letter < table.size(); ++letter)
        table[letter] = static_cast<std::uint8_t>(BaseCode::of(static_cast<char>(letter)));
    // Set after the loop, so that it replaces whatever BaseCode gave for NUL and keeps an empty
    // position distinct from the marker.
    table[0] = NucleotideCodes::kEmpty;
    return table;
}

constexpr std::array<std::uint8_t, 256> kCodeOfLetter = makeCodeTable();

} // namespace

NucleotideCodes::Codes NucleotideCodes::of(const SYSBasicString<SYSDNAChar>& sequence)
{
    const std::string_view letters = sequence.content().letters();
    Codes codes(letters.size());
    // The cast to unsigned char keeps letters above 127 from becoming negative indexes where char
    // is signed.
    std::transform(letters.begin(), letters.end(), codes.begin(),
                   [](char letter) { return kCodeOfLetter[static_cast<unsigned char>(letter)]; });
    return codes;
}

NucleotideCodes::Codes NucleotideCodes::complement(const Codes& codes)
{
    Codes result(codes.size());
    std::transform(codes.begin(), codes.end(), result.begin(), [](std::uint8_t code) { return complement(code); });
    return result;
}

NucleotideCodes::Codes NucleotideCodes::reverseComplement(const Codes& codes)
{
    Codes result(codes.size());
    // Reading from the back reverses and complements in one pass: aac is 0 0 1 and becomes 2 3 3,
    // gtt.
    std::transform(codes.rbegin(), codes.rend(), result.begin(), [](std::uint8_t code) { return complement(code); });
    return result;
}
