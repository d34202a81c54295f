#include "generator/ClosePairs.h"

#include "generator/DistanceKeys.h"
#include "generator/ParallelFor.h"
#include "generator/SequenceDistance.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct KeyEntry {
    std::uint64_t key = 0;
    SizeType sequence = 0;
};

constexpr std::size_t kSequencesPerPart = 512;

bool keyOrder(const KeyEntry& a, const KeyEntry& b)
{
    return a.key < b.key || (a.key == b.key && a.sequence < b.sequence);
}

std::vector<std::uint64_t> keysOf(std::string_view text, DistanceKind kind, SizeType minDistance)
{
    return kind == DistanceKind::Hamming ? DistanceKeys::hammingBlocks(text, minDistance)
                                         : DistanceKeys::deletions(text, minDistance);
}

SizeType distanceBelow(std::string_view a, std::string_view b, DistanceKind kind, SizeType limit)
{
    return static_cast<SizeType>(kind == DistanceKind::Hamming ? hammingDistanceBelow(a, b, limit)
                                                               : editDistanceBelow(a, b, limit));
}

// Every sequence's keys sorted by key, with a directory of where each value of the keys' top bits
// begins, so that finding a key costs a look in the directory and a short search.
struct KeyTable {
    std::vector<KeyEntry> entries;
    unsigned int shift = 64;
    std::vector<std::size_t> starts; // 2^(64 - shift) + 1 places in entries

    std::span<const KeyEntry> entriesOf(std::uint64_t key, SizeType after) const
    {
        const std::size_t top = shift == 64 ? 0 : key >> shift;
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(starts[top]);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(starts[top + 1]);
        const auto begin = std::upper_bound(first, last, KeyEntry{key, after}, keyOrder);
        auto end = begin;
        while (end != last && end->key == key)
            ++end;
        return {begin, end};
    }
};

// The table of all keys, sorted by key: first spread by the key's top byte, then each of the 256
// parts sorted on its own core.
std::vector<KeyEntry> sortedKeys(std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance)
{
    std::vector<std::vector<KeyEntry>> parts((texts.size() + kSequencesPerPart - 1) / kSequencesPerPart);
    parallelParts(parts.size(), [&](std::size_t part) {
        const std::size_t last = std::min(texts.size(), (part + 1) * kSequencesPerPart);
        for (std::size_t i = part * kSequencesPerPart; i < last; ++i)
            for (const std::uint64_t key : keysOf(texts[i], kind, minDistance))
                parts[part].push_back({key, static_cast<SizeType>(i)});
    });
    std::array<std::size_t, 257> starts{};
    for (const auto& part : parts)
        for (const KeyEntry& entry : part)
            ++starts[(entry.key >> 56) + 1];
    for (std::size_t byte = 1; byte < starts.size(); ++byte)
        starts[byte] += starts[byte - 1];
    std::vector<KeyEntry> table(starts.back());
    std::array<std::size_t, 256> next{};
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    for (auto& part : parts) {
        for (const KeyEntry& entry : part)
            table[next[entry.key >> 56]++] = entry;
        std::vector<KeyEntry>().swap(part);
    }
    parallelParts(256, [&](std::size_t byte) {
        std::sort(table.begin() + starts[byte], table.begin() + starts[byte + 1], keyOrder);
    });
    return table;
}

KeyTable keyTable(std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance)
{
    KeyTable table;
    table.entries = sortedKeys(texts, kind, minDistance);
    unsigned int bits = 0;
    while (bits < 32 && (std::size_t{1} << bits) * 4 < table.entries.size())
        ++bits;
    table.shift = 64 - bits;
    table.starts.assign((std::size_t{1} << bits) + 1, table.entries.size());
    for (std::size_t i = table.entries.size(); i-- > 0;)
        table.starts[bits == 0 ? 0 : table.entries[i].key >> table.shift] = i;
    for (std::size_t top = table.starts.size() - 1; top-- > 0;)
        table.starts[top] = std::min(table.starts[top], table.starts[top + 1]);
    return table;
}

// The pairs (i, j > i) of one sequence, each compared once.
void addPairsOf(SizeType i, std::span<const std::string_view> texts, const KeyTable& table,
                DistanceKind kind, SizeType minDistance, std::vector<SizeType>& partners, std::vector<ClosePair>& out)
{
    partners.clear();
    for (const std::uint64_t key : keysOf(texts[i], kind, minDistance)) {
        for (const KeyEntry& entry : table.entriesOf(key, i))
            partners.push_back(entry.sequence);
    }
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (const SizeType j : partners)
        if (const SizeType distance = distanceBelow(texts[i], texts[j], kind, minDistance); distance < minDistance)
            out.push_back({i, j, distance});
}

void addAllPairsOf(SizeType i, std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance,
                   std::vector<ClosePair>& out)
{
    for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (const SizeType distance = distanceBelow(texts[i], texts[j], kind, minDistance); distance < minDistance)
            out.push_back({i, static_cast<SizeType>(j), distance});
}

bool keysFit(std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance, std::uint64_t maxKeys)
{
    if (kind == DistanceKind::Hamming)
        return texts.size() * (std::uint64_t{minDistance} + 1) * minDistance / 2 <= maxKeys;
    std::uint64_t total = 0;
    for (const std::string_view text : texts)
        if ((total += DistanceKeys::deletionCount(text.size(), minDistance, maxKeys + 1)) > maxKeys)
            return false;
    return true;
}

} // namespace

std::vector<ClosePair> ClosePairs::find(std::span<const std::string_view> texts, DistanceKind kind, SizeType minDistance,
                                        std::uint64_t maxKeys)
{
    if (minDistance == 0 || texts.size() < 2)
        return {};
    const bool indexed = keysFit(texts, kind, minDistance, maxKeys);
    const KeyTable table = indexed ? keyTable(texts, kind, minDistance) : KeyTable{};
    std::vector<std::vector<ClosePair>> found((texts.size() + kSequencesPerPart - 1) / kSequencesPerPart);
    parallelParts(found.size(), [&](std::size_t part) {
        std::vector<SizeType> partners;
        const std::size_t last = std::min(texts.size(), (part + 1) * kSequencesPerPart);
        for (std::size_t i = part * kSequencesPerPart; i < last; ++i) {
            if (indexed)
                addPairsOf(static_cast<SizeType>(i), texts, table, kind, minDistance, partners, found[part]);
            else
                addAllPairsOf(static_cast<SizeType>(i), texts, kind, minDistance, found[part]);
        }
    });
    std::vector<ClosePair> pairs;
    for (const auto& part : found)
        pairs.insert(pairs.end(), part.begin(), part.end());
    return pairs;
}
