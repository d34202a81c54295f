#pragma once

#include "generator/GenerationConstraints.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <random>
#include <string>

// The longest run of one letter, counted letter by letter.
inline std::size_t longestRunOf(const std::string& letters)
{
    std::size_t longest = 0;
    for (std::size_t i = 0; i < letters.size();) {
        std::size_t j = i;
        while (j < letters.size() && std::tolower(letters[j]) == std::tolower(letters[i]))
            ++j;
        longest = std::max(longest, j - i);
        i = j;
    }
    return longest;
}

// Whether the sequence keeps to the structure and run bounds as the pool list shows its measures.
inline bool withinStructureBounds(const std::string& letters, const GenerationConstraints& c)
{
    const SequenceAnalysis a = SequenceAnalysis::of(SYSDNA(letters.c_str()), TmConditions{});
    const auto within = [](double bound, std::size_t length) { return bound < 1.0 || length <= bound; };
    return within(c.maxHairpin, a.hairpin) && within(c.maxPalindrome, a.palindrome) && within(c.maxDimer, a.dimer) &&
           within(c.maxRCRepeat, a.rcRepeat) && within(c.maxRun, longestRunOf(letters));
}

// Each structure bound set with a chance of one in three, loose enough by slack bases that
// requests can still be met; every other one stays off. Bounds need not be whole numbers.
inline void setRandomStructureBounds(std::mt19937& random, GenerationConstraints& c, double slack)
{
    const auto bound = [&random, slack](double low) {
        return std::uniform_int_distribution<int>(0, 2)(random) == 0
                   ? low + std::uniform_real_distribution<double>(0.0, slack)(random)
                   : 0.0;
    };
    c.maxHairpin = bound(3.0);
    c.maxPalindrome = bound(4.0);
    c.maxDimer = bound(4.0);
    c.maxRCRepeat = bound(3.0);
    c.maxRun = bound(2.0);
}
