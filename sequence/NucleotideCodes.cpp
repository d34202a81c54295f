#include "sequence/NucleotideCodes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint8_t, 256> makeCodeTable()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(NucleotideCodes::kMarker);
    table[0] = NucleotideCodes::kEmpty;
    constexpr char letters[] = "acgt";
    for (std::uint8_t code = 0; code < 4; ++code) {
        table[static_cast<unsigned char>(letters[code])] = code;
        table[static_cast<unsigned char>(letters[code] - 'a' + 'A')] = code;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kCodeOfLetter = makeCodeTable();

} // namespace

NucleotideCodes::Codes NucleotideCodes::of(const SYSBasicString<SYSDNAChar>& sequence)
{
    Codes codes(sequence.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = kCodeOfLetter[static_cast<unsigned char>(sequence[i].Letter())];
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
    std::transform(codes.rbegin(), codes.rend(), result.begin(), [](std::uint8_t code) { return complement(code); });
    return result;
}
