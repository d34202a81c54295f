#pragma once

#include "framework/SYSObjectImpl.h"
#include "sequence/AsciiCase.h"
#include "sequence/TmMethod.h"

#include <array>
#include <string>

// The tables of the nucleotide alphabet, shared by every SYSDNAChar and read-only once built.
class SYSDNACharMeta : public SYSObjectMeta {
public:
    // Stacking magnitudes of one nearest-neighbour set: row the 5' base, column the base that
    // follows it, both in the order a c g t.
    using NNTable = std::array<std::array<SYS_DOUBLE, 4>, 4>;
    struct NNParameterSet {
        NNTable enthalpy; // kcal/mol
        NNTable entropy;  // cal/(mol K)
    };

    SYSDNACharMeta(const std::type_info& type, const char* author, SYS_INT version);

    const std::string& validLetters() const { return m_strValidLetters; }
    char InvalidNucleotide() const { return m_cInvalidNucleotide; }
    bool isValidLetter(char letter) const { return m_arrValid[static_cast<unsigned char>(letter)]; }
    // The complementary letter in the same case; NUL for a letter without an entry.
    char complementOf(char letter) const { return m_arrComplement[static_cast<unsigned char>(letter)]; }
    // Table entries for the pair (first, second), case ignored; 0.0 for a letter outside a c g t
    // or a method that is not one of the nearest-neighbour sets.
    SYS_DOUBLE enthalpy(char first, char second, TmMethod set) const;
    SYS_DOUBLE entropy(char first, char second, TmMethod set) const;

private:
    const NNParameterSet* parameterSet(TmMethod set) const;

    std::string m_strValidLetters;
    char m_cInvalidNucleotide;
    std::array<bool, 256> m_arrValid{};
    std::array<char, 256> m_arrComplement{};
    std::array<NNParameterSet, 3> m_arrNNSets;
};

// One position of a plain DNA sequence: a, c, g or t in either case, the invalid marker x or NUL.
class SYSDNAChar : public SYSObjectImpl<SYSDNAChar, SYSObject, SYSDNACharMeta> {
public:
    SYSDNAChar() = default;
    // Validating: NUL stays NUL, a valid letter is kept with its case, anything else becomes x.
    SYSDNAChar(char letter);
    SYSDNAChar& operator=(char letter);

    char letter() const { return m_cLetter; }
    bool isValid() const;
    SYSDNAChar Complement() const;

    SYS_DOUBLE NNEnthalpy(const SYSDNAChar& next, TmMethod set) const;
    SYS_DOUBLE NNEntropy(const SYSDNAChar& next, TmMethod set) const;

    // The equality of nucleotides on their letters: case is ignored.
    static bool equalLetters(char lhs, char rhs) { return toLowerAscii(lhs) == toLowerAscii(rhs); }

    // Letters compared without regard to case.
    bool operator==(const SYSDNAChar& rhs) const;
    // Letters compared without regard to case; the raw character is not validated first.
    bool operator==(char rhs) const;

    void printFields(std::ostream& stream, SYS_INT option) const;

private:
    char m_cLetter = 'a';
};
