#pragma once

#include "framework/SYSTypes.h"

#include <string>

// The number formats of the pool and text files, independent of the C locale:
//   "%Ld"  a 32-bit decimal integer;
//   "%Lf"  fixed notation with six decimals ("%.2Lf" and the like: with that many);
//   "%Lg"  the shorter of fixed and exponent notation with six significant digits, the exponent
//          written with at least three digits (2e-007), as the files have always had it.
class NumberText {
public:
    static std::string integer(SYS_INT value);
    static std::string fixed(SYS_DOUBLE value);
    static std::string fixed(SYS_DOUBLE value, int decimals);
    static std::string general(SYS_DOUBLE value);

    // The same texts appended to out, for writers that make a whole file in one string.
    static void appendInteger(std::string& out, SYS_INT value);
    static void appendFixed(std::string& out, SYS_DOUBLE value, int decimals = 6);
    static void appendGeneral(std::string& out, SYS_DOUBLE value);
};
