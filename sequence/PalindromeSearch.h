#pragma once

#include "sequence/NucleotideCodes.h"
#include "sequence/Stretch.h"

// The longest stretch of a code string that equals its own reverse complement. Such stretches
// have even length and nest around their centre, so the largest one around each gap between
// positions gives, for every length, every palindrome; of the longest, the leftmost (smallest
// centre) is kept. Linear in the length.
class PalindromeSearch {
public:
    // length 0 when there is none; startThis is the start of the stretch.
    static Stretch longest(const NucleotideCodes::Codes& codes);
};
