#include "sequence/PalindromeSearch.h"

#include <algorithm>
#include <vector>

// Manacher's scan over the gaps between positions: a palindrome around a gap inside a known
// palindrome P mirrors one around the gap as far on the other side of P's centre, so its
// expansion starts where the mirror's stops. The mirror argument needs the complement to undo
// itself on P's right half, which holds for a c g t and NUL but not for the marker (its complement
// is NUL); a P whose right half holds a marker is not mirrored.
Stretch PalindromeSearch::longest(const NucleotideCodes::Codes& codes)
{
    const std::size_t length = codes.size();
    std::vector<std::uint32_t> markersBefore(length + 1, 0);
    for (std::size_t i = 0; i < length; ++i)
        markersBefore[i + 1] = markersBefore[i] + (codes[i] == NucleotideCodes::kMarker);
    std::vector<std::uint32_t> half(length + 1, 0);
    std::size_t left = 0;
    std::size_t right = 0;
    bool mirrored = false;
    Stretch best;
    for (std::size_t centre = 1; centre < length; ++centre) {
        std::size_t h = 0;
        if (mirrored && centre < right)
            h = std::min<std::size_t>(half[left + right - centre], right - centre);
        while (h < centre && centre + h < length &&
               codes[centre - 1 - h] == NucleotideCodes::complement(codes[centre + h]))
            ++h;
        half[centre] = static_cast<std::uint32_t>(h);
        if (centre + h > right) {
            left = centre - h;
            right = centre + h;
            mirrored = markersBefore[right] == markersBefore[centre];
        }
        if (2 * h > best.length)
            best = {static_cast<SizeType>(2 * h), static_cast<SizeType>(centre - h), 0};
    }
    return best;
}
