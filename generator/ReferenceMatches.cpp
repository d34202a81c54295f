#include "generator/ReferenceMatches.h"

#include "sequence/BaseCode.h"

#include <unordered_map>

namespace {

// Takes bases from the low end and appends their complements, so the last base comes out first:
// for k = 3, acg (code 6) gives cgt (code 27).
std::uint64_t reverseComplementOf(std::uint64_t code, unsigned k)
{
    std::uint64_t reverse = 0;
    for (unsigned i = 0; i < k; ++i, code >>= 2)
        reverse = reverse << 2 | (3 - (code & 3));
    return reverse;
}

std::string spelling(std::uint64_t code, unsigned k)
{
    // Filled from the back, because the lowest two bits hold the last base.
    std::string letters(k, 'a');
    for (unsigned i = k; i-- > 0; code >>= 2)
        letters[i] = BaseCode::letter(static_cast<unsigned>(code & 3));
    return letters;
}

} // namespace

std::vector<ReferenceMatch> findReferenceMatches(const SYSVector<SYSDNA>& pool, const ReferenceStrands& references,
                                                 unsigned k)
{
    struct Place {
        std::size_t record = 0, position = 0;
        bool found = false;
    };
    // The pool's strands, each under the smaller of its two codes.
    std::unordered_map<std::uint64_t, Place> strands;
    for (std::size_t s = 0; s < pool.size(); ++s)
        ReferenceStrands::forEachStrand(std::string(pool[s].letters()), k, 0, pool[s].length(),
                                        [&](std::size_t, std::uint64_t code) {
                                            strands.try_emplace(std::min(code, reverseComplementOf(code, k)));
                                        });
    const std::vector<ReferenceStrands::Record>& records = references.records();
    for (std::size_t r = 0; r < records.size(); ++r)
        ReferenceStrands::forEachStrand(records[r].letters, k, 0, records[r].letters.size(),
                                        [&](std::size_t position, std::uint64_t code) {
                                            const auto it = strands.find(std::min(code, reverseComplementOf(code, k)));
                                            if (it != strands.end() && !it->second.found)
                                                it->second = {r, position, true};
                                        });
    std::vector<ReferenceMatch> matches;
    for (std::size_t s = 0; s < pool.size(); ++s)
        ReferenceStrands::forEachStrand(
            std::string(pool[s].letters()), k, 0, pool[s].length(), [&](std::size_t position, std::uint64_t code) {
                const std::uint64_t reverse = reverseComplementOf(code, k);
                const Place& place = strands.at(std::min(code, reverse));
                if (place.found)
                    matches.push_back({spelling(std::min(code, reverse), k),
                                       {static_cast<SizeType>(s), static_cast<SizeType>(position), reverse < code},
                                       place.record,
                                       place.position});
            });
    return matches;
}
