#include "generator/DistanceKeys.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// splitmix64's finaliser: spreads a running hash over all 64 bits.
std::uint64_t mixed(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint64_t hashOf(std::string_view letters, std::uint64_t seed)
{
    std::uint64_t hash = mixed(seed + letters.size());
    for (const char letter : letters)
        hash = mixed(hash ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(letter))));
    return hash;
}

void addDeletions(std::string& kept, std::string_view rest, std::size_t deletionsLeft, std::vector<std::uint64_t>& keys)
{
    if (rest.empty()) {
        keys.push_back(hashOf(kept, 0));
        return;
    }
    kept.push_back(rest.front());
    addDeletions(kept, rest.substr(1), deletionsLeft, keys);
    kept.pop_back();
    if (deletionsLeft > 0)
        addDeletions(kept, rest.substr(1), deletionsLeft - 1, keys);
}

} // namespace

std::vector<std::uint64_t> DistanceKeys::hammingBlocks(std::string_view text, std::size_t minDistance)
{
    const std::size_t length = text.size();
    if (minDistance == 0)
        return {};
    if (minDistance > length)
        return {mixed(length + 1)};
    const std::size_t blocks = std::min(minDistance + 1, length);
    const std::size_t untouched = blocks + 1 - minDistance;
    // chosen marks the blocks of one key; prev_permutation walks every choice of `untouched` of them.
    std::vector<bool> chosen(blocks, false);
    std::fill(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(untouched), true);
    std::vector<std::uint64_t> keys;
    std::string letters;
    std::uint64_t choice = 0;
    do {
        letters.clear();
        for (std::size_t block = 0; block < blocks; ++block)
            if (chosen[block])
                letters.append(text.substr(block * length / blocks, (block + 1) * length / blocks - block * length / blocks));
        keys.push_back(hashOf(letters, (length << 20) + ++choice));
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return keys;
}

std::vector<std::uint64_t> DistanceKeys::deletions(std::string_view text, std::size_t minDistance)
{
    std::vector<std::uint64_t> keys;
    std::string kept;
    kept.reserve(text.size());
    addDeletions(kept, text, minDistance == 0 ? 0 : minDistance - 1, keys);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

std::uint64_t DistanceKeys::deletionCount(std::size_t length, std::size_t minDistance, std::uint64_t cap)
{
    std::uint64_t total = 0;
    std::uint64_t choose = 1; // C(length, j)
    for (std::size_t j = 0; j < minDistance && j <= length; ++j) {
        total += choose;
        if (total >= cap)
            return cap;
        choose = choose * (length - j) / (j + 1);
    }
    return total;
}
