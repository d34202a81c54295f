#pragma once

#include "framework/SYSObjectImpl.h"
#include "sequence/SYSDNAChar.h"

#include <array>
#include <string>

// The tables of the IUPAC alphabet, shared by every SYSDNACharEx and read-only once built.
class SYSDNACharExMeta : public SYSObjectMeta {
public:
    SYSDNACharExMeta(const std::type_info& type, const char* author, SYS_INT version);

    const std::string& validLetters() const { return m_strValidLetters; }
    char InvalidNucleotide() const { return m_cInvalidNucleotide; }
    bool isValidLetter(char letter) const { return m_arrCodeIndex[static_cast<unsigned char>(letter)] >= 0; }
    // Probability that a base drawn uniformly from one code equals a base drawn uniformly from
    // the other, case ignored; 0 for a letter that is no code.
    SYS_FLOAT MatchProbability(char first, char second) const;

private:
    static constexpr int kCodes = 15;

    std::string m_strValidLetters;
    char m_cInvalidNucleotide;
    std::array<signed char, 256> m_arrCodeIndex{};
    std::array<std::array<SYS_FLOAT, kCodes>, kCodes> m_arrMatchProbability{};
};

// One position of a template: an IUPAC nucleotide code in either case, the marker x or NUL.
class SYSDNACharEx : public SYSObjectImpl<SYSDNACharEx, SYSObject, SYSDNACharExMeta> {
public:
    SYSDNACharEx() = default;
    // Validating: NUL stays NUL, one of the codes is kept with its case, anything else becomes x.
    SYSDNACharEx(char letter);
    SYSDNACharEx& operator=(char letter);
    // Copies the nucleotide's letter as it is.
    SYSDNACharEx& operator=(const SYSDNAChar& nucleotide);

    char letter() const { return m_cLetter; }
    bool isValid() const;

    SYS_FLOAT MatchProbability(const SYSDNACharEx& other) const;
    // The two codes have a base in common.
    bool Matches(const SYSDNACharEx& other) const;
    // The letters are equal, case ignored.
    bool IsIdentical(const SYSDNAChar& other) const;
    bool IsIdentical(char other) const;

    // The bases that a code stands for, as bits a = 1, c = 2, g = 4, t = 8, either case; 0 for a
    // letter that is no code.
    static unsigned basesOf(char letter);
    // The equality of codes on their letters: they have a base in common.
    static bool equalLetters(char lhs, char rhs) { return classMeta().MatchProbability(lhs, rhs) > 0.0F; }

    bool operator==(const SYSDNACharEx& rhs) const;
    bool operator==(char rhs) const;

    void printFields(std::ostream& stream, SYS_INT option) const;

private:
    char m_cLetter = 'N';
};
