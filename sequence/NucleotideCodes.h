#pragma once

#include "framework/SYSBasicString.h"
#include "sequence/BaseCode.h"
#include "sequence/SYSDNAChar.h"

#include <cstdint>
#include <vector>

// A sequence as one byte per position, for the comparison and scan loops: a c g t (either case)
// are their BaseCode 0 to 3, the marker x is 4 and NUL 5, so that two positions are equal
// nucleotides exactly when their codes are equal. Complements follow SYSDNAChar::Complement: 0-3 and 1-2 swap, the
// marker and NUL both give NUL.
class NucleotideCodes {
public:
    using Codes = std::vector<std::uint8_t>;

    static constexpr std::uint8_t kMarker = BaseCode::kNone;
    static constexpr std::uint8_t kEmpty = 5;

    static Codes of(const SYSBasicString<SYSDNAChar>& sequence);
    static std::uint8_t complement(std::uint8_t code)
    {
        return code < kMarker ? static_cast<std::uint8_t>(BaseCode::complement(code)) : kEmpty;
    }
    static Codes complement(const Codes& codes);
    static Codes reverseComplement(const Codes& codes);
};
