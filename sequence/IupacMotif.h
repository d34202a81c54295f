#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A motif written in IUPAC codes (GAATTC, GCNGC), found in sequences as they are written: a
// position of the motif matches a base that its code stands for, case ignored; a letter of the
// sequence that is no base (N, x) matches nothing.
class IupacMotif {
public:
    // Throws std::invalid_argument, naming the letter and its place from 1, for a letter that is
    // no IUPAC code, and for an empty motif.
    explicit IupacMotif(std::string_view motif);

    const std::string& text() const { return m_strText; }
    bool occursIn(std::string_view letters) const;

private:
    std::string m_strText;
    std::vector<unsigned char> m_vecBases; // each position's bases, as SYSDNACharEx::basesOf gives them
    std::array<unsigned char, 256> m_arrLetterBase{}; // a sequence letter's base bit, 0 for no base
};
