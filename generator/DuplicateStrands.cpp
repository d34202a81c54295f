#include "generator/DuplicateStrands.h"

#include "generator/Joined.h"
#include "generator/KeyFilter.h"
#include "generator/PackedTexts.h"
#include "generator/ParallelFor.h"
#include "generator/Prefetched.h"
#include "generator/RepeatCandidate.h"
#include "generator/WindowParts.h"
#include "sequence/BaseCode.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

constexpr unsigned kMaxBitmapLength = 16;
// The first pass by sorting holds the keys of all windows and a copy spread into buckets.
constexpr std::uint64_t kSortedBytesPerWindow = 16;
// A view of a sequence's letters and where they start among the pool's.
constexpr std::uint64_t kBytesPerSequence = 24;

// The second pass: the windows whose keys repeat, in pool order part by part. A window goes
// through three steps, each of which asks for the memory of the next while windows ahead of it
// are served: the filter's bit, the index of the keys, and the keys that the index points to.
std::vector<std::vector<RepeatCandidate>> candidatesOf(const WindowParts& parts, const KeyFilter& filter)
{
    struct Window {
        SizeType sequence;
        SizeType position;
        WindowKey key;
    };
    const KeyRanks& ranks = filter.ranks();
    std::vector<std::vector<RepeatCandidate>> candidates(parts.count());
    parallelParts(parts.count(), [&](std::size_t part) {
        auto searched = prefetched<Window>([&](const Window& window) {
            const std::uint32_t rank = ranks.rankOf(window.key.key);
            if (rank != KeyRanks::kAbsent)
                candidates[part].push_back(
                    {rank, window.sequence, window.position, window.key.reverse, window.key.selfComplementary});
        });
        auto indexed =
            prefetched<Window>([&](const Window& window) { searched.push(ranks.keysAddress(window.key.key), window); });
        auto filtered = prefetched<Window>([&](const Window& window) {
            if (filter.passes(window.key.key))
                indexed.push(ranks.indexAddress(window.key.key), window);
        });
        parts.forEach(part, [&](SizeType sequence, SizeType position, const WindowKey& key) {
            filtered.push(filter.address(key.key), Window{sequence, position, key});
        });
        filtered.drain();
        indexed.drain();
        searched.drain();
    });
    return candidates;
}

StrandOccurrence readingOf(const RepeatCandidate& at)
{
    return {at.sequence, at.position, at.reverse};
}

void lowerTo(std::uint32_t& value, std::uint32_t candidate)
{
    std::atomic_ref<std::uint32_t> atomic(value);
    std::uint32_t seen = atomic.load(std::memory_order_relaxed);
    while (candidate < seen && !atomic.compare_exchange_weak(seen, candidate, std::memory_order_relaxed)) {
    }
}

// The place in pool order of each part's first candidate. Places and counts of occurrences take
// 32 bits, which keeps the tables indexed by strand in the cache.
std::vector<std::uint32_t> firstPlaces(const std::vector<std::vector<RepeatCandidate>>& candidates)
{
    std::vector<std::uint32_t> starts(candidates.size() + 1, 0);
    std::uint64_t occurrences = 0;
    for (std::size_t part = 0; part < candidates.size(); ++part) {
        occurrences += 2 * candidates[part].size();
        if (occurrences >= std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("findDuplicateStrands: too many occurrences of repeated strands");
        starts[part + 1] = starts[part] + static_cast<std::uint32_t>(candidates[part].size());
    }
    return starts;
}

// Of each key, the least place in pool order of a candidate that has it.
std::vector<std::uint32_t> firstOfEach(const std::vector<std::vector<RepeatCandidate>>& candidates,
                                       const std::vector<std::uint32_t>& partStart, std::size_t keys)
{
    std::vector<std::uint32_t> first(keys, std::numeric_limits<std::uint32_t>::max());
    parallelParts(candidates.size(), [&](std::size_t part) {
        for (std::size_t i = 0; i < candidates[part].size(); ++i)
            lowerTo(first[candidates[part][i].rank], partStart[part] + static_cast<std::uint32_t>(i));
    });
    return first;
}

// Above 32 bases a key is a hash, and the letters decide: how a candidate reads, whether it is
// its own reverse complement, and whether it spells the strand of the first candidate of its
// key, as all but those whose hashes agree by chance do. Those are sorted by their letters into
// strands of their own, numbered after the keys. The rank of each candidate becomes the number of
// its strand; returns the number of strands.
std::size_t byLetters(std::vector<std::vector<RepeatCandidate>>& candidates, std::size_t keys,
                      const PackedTexts& letters)
{
    const std::size_t parts = candidates.size();
    parallelParts(parts, [&](std::size_t part) {
        for (RepeatCandidate& at : candidates[part]) {
            const int order = letters.compare({at.sequence, at.position, false}, {at.sequence, at.position, true});
            at.reverse = order > 0;
            at.selfComplementary = order == 0;
        }
    });
    const std::vector<std::uint32_t> partStart = firstPlaces(candidates);
    const std::vector<std::uint32_t> first = firstOfEach(candidates, partStart, keys);
    std::vector<StrandOccurrence> firstReading(keys);
    parallelParts(parts, [&](std::size_t part) {
        for (std::size_t i = 0; i < candidates[part].size(); ++i)
            if (const RepeatCandidate& at = candidates[part][i]; first[at.rank] == partStart[part] + i)
                firstReading[at.rank] = readingOf(at);
    });
    std::vector<std::vector<RepeatCandidate*>> othersOf(parts);
    parallelParts(parts, [&](std::size_t part) {
        for (RepeatCandidate& at : candidates[part])
            if (letters.compare(readingOf(at), firstReading[at.rank]) != 0)
                othersOf[part].push_back(&at);
    });
    std::vector<RepeatCandidate*> others = joined(othersOf);
    std::sort(others.begin(), others.end(), [&](const RepeatCandidate* a, const RepeatCandidate* b) {
        return a->rank != b->rank ? a->rank < b->rank : letters.compare(readingOf(*a), readingOf(*b)) < 0;
    });
    std::uint64_t strands = keys;
    std::uint32_t key = 0;
    StrandOccurrence reading;
    for (std::size_t i = 0; i < others.size(); ++i) {
        RepeatCandidate& at = *others[i];
        if (i == 0 || at.rank != key || letters.compare(readingOf(at), reading) != 0) {
            key = at.rank;
            reading = readingOf(at);
            ++strands;
        }
        at.rank = static_cast<std::uint32_t>(strands - 1);
    }
    if (strands >= KeyRanks::kAbsent)
        throw std::length_error("findDuplicateStrands: too many repeated strands");
    return strands;
}

constexpr std::uint32_t kLeftOut = std::numeric_limits<std::uint32_t>::max();

// Of each strand, the number of its occurrences, or kLeftOut for a strand with one occurrence (a
// hash that agreed by chance).
std::vector<std::uint32_t> occurrenceCounts(const std::vector<std::vector<RepeatCandidate>>& candidates,
                                            std::size_t strands)
{
    std::vector<std::uint32_t> counts(strands, 0);
    parallelParts(candidates.size(), [&](std::size_t part) {
        for (const RepeatCandidate& at : candidates[part])
            std::atomic_ref<std::uint32_t>(counts[at.rank])
                .fetch_add(at.selfComplementary ? 2 : 1, std::memory_order_relaxed);
    });
    parallelFor(strands, [&](std::uint64_t strand) {
        if (counts[strand] < 2)
            counts[strand] = kLeftOut;
    });
    return counts;
}

// Of each part, the strands that are not left out and whose first window it holds, in pool order.
std::vector<std::vector<std::uint32_t>> strandsFirstIn(const std::vector<std::vector<RepeatCandidate>>& candidates,
                                                       const std::vector<std::uint32_t>& counts)
{
    const std::vector<std::uint32_t> partStart = firstPlaces(candidates);
    const std::vector<std::uint32_t> first = firstOfEach(candidates, partStart, counts.size());
    std::vector<std::vector<std::uint32_t>> firstStrands(candidates.size());
    parallelParts(candidates.size(), [&](std::size_t part) {
        for (std::size_t i = 0; i < candidates[part].size(); ++i)
            if (const std::uint32_t strand = candidates[part][i].rank;
                first[strand] == partStart[part] + i && counts[strand] != kLeftOut)
                firstStrands[part].push_back(strand);
    });
    return firstStrands;
}

// Places the occurrences of the strands numberOf[0], numberOf[1], ... one strand after the other,
// each strand's in the order in which the threads reach them; next holds each strand's count and
// is left with where each strand's occurrences end.
void placeOccurrences(const std::vector<std::vector<RepeatCandidate>>& candidates,
                      const std::vector<std::uint32_t>& numberOf, std::vector<std::uint32_t>& next,
                      RepeatedStrands& result)
{
    result.ends.resize(numberOf.size());
    std::uint32_t occurrences = 0;
    for (std::size_t strand = 0; strand < numberOf.size(); ++strand) {
        occurrences += std::exchange(next[numberOf[strand]], occurrences);
        result.ends[strand] = occurrences;
    }
    result.occurrences.resize(occurrences);
    parallelParts(candidates.size(), [&](std::size_t part) {
        for (const RepeatCandidate& at : candidates[part]) {
            std::atomic_ref<std::uint32_t> place(next[at.rank]);
            if (place.load(std::memory_order_relaxed) == kLeftOut)
                continue;
            const std::uint32_t i = place.fetch_add(at.selfComplementary ? 2 : 1, std::memory_order_relaxed);
            result.occurrences[i] = readingOf(at);
            if (at.selfComplementary)
                result.occurrences[i + 1] = {at.sequence, at.position, true};
        }
    });
}

// Each strand's few occurrences sorted into pool order, on all cores.
void sortByPlace(RepeatedStrands& result)
{
    constexpr std::size_t kStrandsPerPart = 1 << 14;
    parallelParts((result.size() + kStrandsPerPart - 1) / kStrandsPerPart, [&](std::size_t part) {
        const std::size_t last = std::min(result.size(), (part + 1) * kStrandsPerPart);
        for (std::size_t strand = part * kStrandsPerPart; strand < last; ++strand) {
            const auto begin =
                result.occurrences.begin() + static_cast<std::ptrdiff_t>(strand == 0 ? 0 : result.ends[strand - 1]);
            std::sort(begin, result.occurrences.begin() + static_cast<std::ptrdiff_t>(result.ends[strand]),
                      [](const StrandOccurrence& a, const StrandOccurrence& b) {
                          return std::tie(a.sequence, a.position, a.reverse) <
                                 std::tie(b.sequence, b.position, b.reverse);
                      });
        }
    });
}

// The candidates grouped by the strand whose number they carry in place of their rank, on all
// cores; a strand with one occurrence is left out. A strand's first window is its least place in
// pool order, and the strands are numbered in the order of their first windows. The occurrences
// are counted and placed by strand, and each strand's few occurrences then sorted back into pool
// order.
RepeatedStrands grouped(const std::vector<std::vector<RepeatCandidate>>& candidates, std::size_t strands,
                        std::vector<std::string_view> texts, unsigned k)
{
    std::vector<std::uint32_t> next = occurrenceCounts(candidates, strands);
    std::vector<std::vector<std::uint32_t>> firstStrands = strandsFirstIn(candidates, next);
    RepeatedStrands result;
    result.k = k;
    result.texts = std::move(texts);
    const std::vector<std::uint32_t> numberOf = joined(firstStrands); // of each strand in the result
    placeOccurrences(candidates, numberOf, next, result);
    sortByPlace(result);
    return result;
}

// The first pass takes a bitmap of all codes where it is no larger than the keys of all windows.
bool firstPassByBitmap(unsigned k, std::uint64_t windows)
{
    return k <= kMaxBitmapLength && (std::uint64_t{1} << (2 * k)) / 8 <= kSortedBytesPerWindow * windows;
}

RepeatedStrands repeatedStrands(std::vector<std::string_view> texts, SizeType k)
{
    RepeatedStrands none;
    none.k = k;
    if (k == 0)
        return none;
    const WindowKeys keys(k);
    const WindowParts parts(texts, keys);
    const bool coded = k <= WindowKeys::kMaxCodedLength;
    const KeyFilter filter = firstPassByBitmap(k, parts.windows()) ? KeyFilter::byBitmap(parts, k)
                                                                   : KeyFilter::bySorting(parts, coded ? 2 * k : 64);
    if (filter.ranks().size() == 0)
        return none;
    std::vector<std::vector<RepeatCandidate>> candidates = candidatesOf(parts, filter);
    const std::size_t strands =
        coded ? filter.ranks().size() : byLetters(candidates, filter.ranks().size(), PackedTexts(texts, k));
    return grouped(candidates, strands, std::move(texts), k);
}

std::vector<DuplicateStrand> unpacked(const RepeatedStrands& repeats)
{
    std::vector<DuplicateStrand> strands;
    strands.reserve(repeats.size());
    for (std::size_t i = 0; i < repeats.size(); ++i) {
        const std::span<const StrandOccurrence> at = repeats.occurrencesOf(i);
        strands.push_back({repeats.strand(i), std::vector<StrandOccurrence>(at.begin(), at.end())});
    }
    return strands;
}

} // namespace

std::string RepeatedStrands::strand(std::size_t i) const
{
    if (!codes.empty()) {
        std::string letters(k, 'a');
        for (SizeType j = 0; j < k; ++j)
            letters[j] = BaseCode::letter((codes[i] >> (2 * (k - 1 - j))) & 3);
        return letters;
    }
    const StrandOccurrence& at = occurrences[i == 0 ? 0 : ends[i - 1]];
    const std::string_view window = texts[at.sequence].substr(at.position, k);
    std::string letters(k, 'a');
    for (SizeType j = 0; j < k; ++j) {
        const unsigned code = BaseCode::of(window[at.reverse ? k - 1 - j : j]);
        letters[j] = BaseCode::letter(at.reverse ? BaseCode::complement(code) : code);
    }
    return letters;
}

std::uint64_t leastMemoryOfRepeatedStrands(const SYSVector<SYSDNA>& pool, SizeType k)
{
    std::uint64_t windows = 0;
    for (const SYSDNA& sequence : pool)
        windows += sequence.length() >= k ? sequence.length() - k + 1 : 0;
    if (k == 0 || windows == 0)
        return 0;
    const std::uint64_t firstPass =
        firstPassByBitmap(k, windows) ? (std::uint64_t{1} << (2 * k)) / 8 : kSortedBytesPerWindow * windows;
    return firstPass + kBytesPerSequence * pool.size();
}

RepeatedStrands findRepeatedStrands(const SYSVector<SYSDNA>& pool, SizeType k)
{
    std::vector<std::string_view> texts;
    texts.reserve(pool.size());
    for (const SYSDNA& sequence : pool)
        texts.push_back(sequence.letters());
    return repeatedStrands(std::move(texts), k);
}

RepeatedStrands findRepeatedStrands(const std::vector<std::string>& texts, SizeType k)
{
    return repeatedStrands(std::vector<std::string_view>(texts.begin(), texts.end()), k);
}

std::vector<DuplicateStrand> findDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k)
{
    return unpacked(findRepeatedStrands(pool, k));
}

std::vector<DuplicateStrand> findDuplicateStrands(const std::vector<std::string>& texts, SizeType k)
{
    return unpacked(findRepeatedStrands(texts, k));
}
