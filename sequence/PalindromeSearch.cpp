#include "sequence/PalindromeSearch.h"

Stretch PalindromeSearch::longest(const NucleotideCodes::Codes& codes)
{
    const std::size_t length = codes.size();
    Stretch best;
    for (std::size_t centre = 1; centre < length; ++centre) {
        // Half-length of the largest palindrome around the gap before codes[centre].
        std::size_t half = 0;
        while (half < centre && centre + half < length &&
               codes[centre - 1 - half] == NucleotideCodes::complement(codes[centre + half]))
            ++half;
        if (2 * half > best.length)
            best = {static_cast<SizeType>(2 * half), static_cast<SizeType>(centre - half), 0};
    }
    return best;
}
