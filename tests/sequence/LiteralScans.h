#pragma once

#include "sequence/SYSDNA.h"

// The comparison operations and structure scans written as plainly as they are defined, on
// SYSDNA values: every diagonal in order, every split point, every palindrome length. Slow
// (the hairpin scan is cubic); the reference for the fast versions.
class LiteralScans {
public:
    static Stretch longestCommonStretch(const SYSDNA& self, const SYSDNA& other);
    static Stretch longestComplementaryStretch(const SYSDNA& self, const SYSDNA& other);
    static SizeType matchCount(const SYSDNA& self, const SYSDNA& other, SizeType shiftOther, SizeType shiftThis);
    static SizeType maxMatchCount(const SYSDNA& self, const SYSDNA& other);
    static bool isPalindrome(const SYSDNA& self, SizeType start, SizeType length);
    static SYSDNA longestHairpin(const SYSDNA& self);
    static SYSDNA longestPalindrome(const SYSDNA& self);
    static SYSDNA mostStableDimer(const SYSDNA& self);
    static SYSDNA longestRCRepeat(const SYSDNA& self);
};
