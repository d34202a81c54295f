#pragma once

#include "generator/SYSUniqueDNAGen.h"

#include <random>

// Each of the five bans, and base-strand GC bounds of 0.25 to 0.75, set with a chance of one in
// four; returns the coin it drew them with, for the caller's own draws.
inline auto setRandomBans(std::mt19937& random, SYSUniqueDNAGen& gen)
{
    const auto coin = [&random] { return std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 1 : 0; };
    gen.SetNoGGG(coin());
    gen.SetNoAUG(coin());
    gen.SetNoGUG(coin());
    gen.SetNoUUG(coin());
    gen.SetNoFraying(coin());
    if (coin()) {
        gen.SetBaseGCMin(0.25);
        gen.SetBaseGCMax(0.75);
    }
    return coin;
}
