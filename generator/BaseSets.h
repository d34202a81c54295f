#pragma once

// Sets of bases as bits: bit h stands for base h (a 0, c 1, g 2, t 3).
constexpr unsigned int kAllBases = 0b1111;
// c and g, which pair with their complements by three hydrogen bonds where a and t pair by two.
constexpr unsigned int kStrongBases = 0b0110;
