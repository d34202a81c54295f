/*
 * Finds strands of k letters that occur more than once in a pool, counting a strand and its
 * reverse complement as one. Texts are lowered first, since the complement table knows only
 * lower-case letters; strands stay in order of first appearance.
 */
#include "tests/generator/LiteralDuplicateStrands.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace {

char complement(char c)
{
    switch (c) {
    case 'a':
        return 't';
    case 'c':
        return 'g';
    case 'g':
        return 'c';
    case 't':
        return 'a';
    default:
        return c;
    }
}

std::string lowerText(const SYSDNA& sequence)
{
    std::string text = sequence.text();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string reverseComplement(const std::string& strand)
{
    std::string result(strand.rbegin(), strand.rend());
    std::transform(result.begin(), result.end(), result.begin(), complement);
    return result;
}

} // namespace

std::vector<DuplicateStrand> literalDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k)
{
    std::vector<DuplicateStrand> strands;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (SizeType s = 0; s < pool.size(); ++s) {
        const std::string text = lowerText(pool[s]);
        // Adding k to p, instead of subtracting it from the size, keeps texts shorter than k from
        // wrapping around.
        for (SizeType p = 0; k > 0 && p + k <= text.size(); ++p) {
            std::string window = text.substr(p, k);
            std::string rc = reverseComplement(window);
            // The alphabetically smaller form stands for both: "ttg" has the reverse complement
            // "caa", so it is filed under "caa" with reverse set.
            const bool reverse = rc < window;
            std::string& strand = reverse ? rc : window;
            const auto [it, added] = indexOf.try_emplace(strand, strands.size());
            if (added)
                strands.push_back({strand, {}});
            strands[it->second].occurrences.push_back({s, p, reverse});
            // A window equal to its reverse complement, such as "acgt", counts in both directions
            // and so is a duplicate by itself.
            if (window == rc)
                strands[it->second].occurrences.push_back({s, p, true});
        }
    }
    std::erase_if(strands, [](const DuplicateStrand& d) { return d.occurrences.size() < 2; });
    return strands;
}
