#pragma once

#include "sequence/SYSDNA.h"

#include <random>
#include <string>

// Reproducible random sequences of the kinds on which ties decide the scans: uniform, over two
// letters, runs of one base, one base throughout with a few others, tandem repeats, embedded
// palindromes, mixed case, and with the marker x or NUL written into positions.
class RandomSequences {
public:
    enum class Kind { Uniform, TwoLetters, Runs, TandemRepeats, Palindromic, MixedCase, Markers, Homopolymer };

    explicit RandomSequences(unsigned seed) : m_rng(seed) {}
    SYSDNA make(Kind kind, SizeType length);
    static std::string name(Kind kind);

private:
    char base();
    std::string uniform(SizeType length, const std::string& alphabet);
    std::string runs(SizeType length);
    std::string homopolymer(SizeType length);
    std::string tandemRepeats(SizeType length);
    std::string palindromic(SizeType length);
    std::size_t below(std::size_t bound);

    std::mt19937 m_rng;
};
