#include "generator/DuplicateStrands.h"

#include "generator/PackedTexts.h"
#include "generator/ParallelFor.h"
#include "sequence/BaseCode.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

constexpr unsigned kMaxCodedLength = 32;
constexpr unsigned kMaxBitmapLength = 16;
// The first pass by sorting holds the keys of all windows and a copy spread into buckets.
constexpr std::uint64_t kSortedBytesPerWindow = 16;
// A view of a sequence's letters and where they start among the pool's.
constexpr std::uint64_t kBytesPerSequence = 24;
constexpr std::uint64_t kLettersPerPart = 1 << 16;
constexpr std::uint64_t kHashBase = 0x9E3779B97F4A7C15; // odd, so that it has an inverse mod 2^64

constexpr std::array<std::int8_t, 256> kBaseCode = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    table['a'] = table['A'] = 0;
    table['c'] = table['C'] = 1;
    table['g'] = table['G'] = 2;
    table['t'] = table['T'] = 3;
    return table;
}();

std::uint64_t inverse(std::uint64_t odd)
{
    std::uint64_t x = odd; // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 5; ++i)
        x *= 2 - odd * x;
    return x;
}

std::uint64_t mixed(std::uint64_t h)
{
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9;
    h ^= h >> 29;
    return h;
}

struct WindowKey {
    std::uint64_t key;
    bool selfComplementary;
    bool reverse; // the window is the reverse complement of its strand; known up to 32 bases
};

// The key of every window of k bases: up to 32 bases the smaller of its code and its reverse
// complement's, beyond a hash of the smaller of the two polynomial values, which agree for a
// window and its reverse complement read at another place.
class WindowKeys {
public:
    explicit WindowKeys(unsigned k)
        : m_nK(k), m_nMask(k >= kMaxCodedLength ? ~std::uint64_t{0} : (std::uint64_t{1} << (2 * k)) - 1)
    {
        for (unsigned i = 1; i < k; ++i)
            m_nTopPower *= kHashBase;
    }

    unsigned length() const { return m_nK; }

    // visit(position, WindowKey) for each window of text that holds only bases and starts at a
    // position in [from, to).
    template <class Visit>
    void forEach(std::string_view text, std::size_t from, std::size_t to, Visit visit) const
    {
        std::uint64_t forward = 0, reverse = 0;
        std::uint64_t power = 1; // kHashBase^run while the window fills
        unsigned run = 0;
        const std::size_t end = std::min(text.size(), to + m_nK - 1);
        for (std::size_t i = from >= m_nK - 1 ? from - (m_nK - 1) : 0; i < end; ++i) {
            const std::int8_t code = kBaseCode[static_cast<unsigned char>(text[i])];
            if (code < 0) {
                run = 0;
                forward = reverse = 0;
                power = 1;
                continue;
            }
            const auto base = static_cast<std::uint64_t>(code);
            if (m_nK <= kMaxCodedLength) {
                forward = ((forward << 2) | base) & m_nMask;
                reverse = (reverse >> 2) | ((3 - base) << (2 * (m_nK - 1)));
            } else {
                if (run >= m_nK) {
                    const auto out = static_cast<std::uint64_t>(kBaseCode[static_cast<unsigned char>(text[i - m_nK])]);
                    forward -= out * m_nTopPower;
                    reverse = (reverse - (3 - out)) * m_nInverseBase;
                }
                forward = forward * kHashBase + base;
                reverse += (3 - base) * (run >= m_nK ? m_nTopPower : power);
                power *= kHashBase;
            }
            if (++run >= m_nK && i + 1 - m_nK >= from) {
                const std::uint64_t key = std::min(forward, reverse);
                visit(i + 1 - m_nK,
                      WindowKey{m_nK <= kMaxCodedLength ? key : mixed(key), forward == reverse, reverse < forward});
            }
        }
    }

private:
    unsigned m_nK;
    std::uint64_t m_nMask;
    std::uint64_t m_nTopPower = 1;
    std::uint64_t m_nInverseBase = inverse(kHashBase);
};

// The windows of the texts cut into parts of about the same number of letters for the threads, a
// window belonging to the part that holds its first letter: a long sequence is shared by several
// parts, and the parts in order give the windows in pool order.
class WindowParts {
public:
    WindowParts(const std::vector<std::string_view>& texts, const WindowKeys& keys) : m_texts(texts), m_keys(keys)
    {
        m_starts.reserve(texts.size() + 1);
        std::uint64_t letters = 0;
        for (const std::string_view text : texts) {
            m_starts.push_back(letters);
            letters += text.size();
            m_nWindows += text.size() >= keys.length() ? text.size() - keys.length() + 1 : 0;
        }
        m_starts.push_back(letters);
        m_nParts = std::max<std::uint64_t>(1, (letters + kLettersPerPart - 1) / kLettersPerPart);
    }

    std::size_t count() const { return m_nParts; }
    // Windows of k letters, bases or not.
    std::uint64_t windows() const { return m_nWindows; }

    // visit(sequence, position, WindowKey) for each window of the part, in pool order.
    template <class Visit>
    void forEach(std::size_t part, Visit visit) const
    {
        const std::uint64_t first = firstLetter(part);
        const std::uint64_t last = firstLetter(part + 1);
        auto s = static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), first) - m_starts.begin());
        for (--s; s < m_texts.size() && m_starts[s] < last; ++s) {
            const std::uint64_t start = m_starts[s];
            m_keys.forEach(m_texts[s], std::max(first, start) - start, std::min(last, m_starts[s + 1]) - start,
                           [&](std::size_t position, const WindowKey& window) {
                               visit(static_cast<SizeType>(s), static_cast<SizeType>(position), window);
                           });
        }
    }

private:
    std::uint64_t firstLetter(std::size_t part) const { return m_starts.back() * part / m_nParts; }

    const std::vector<std::string_view>& m_texts;
    const WindowKeys& m_keys;
    std::vector<std::uint64_t> m_starts; // letters before each text, and all letters at the end
    std::uint64_t m_nParts;
    std::uint64_t m_nWindows = 0;
};

// Hands each item on a fixed number of items after the memory that it needs was asked for, so
// that the random reads of a large table overlap instead of waiting one after the other.
template <class Item, class Process>
class Prefetched {
public:
    explicit Prefetched(Process process) : m_process(process) {}

    void push(const void* address, const Item& item)
    {
        __builtin_prefetch(address);
        if (m_nCount >= kDistance)
            m_process(m_ring[m_nCount % kDistance]);
        m_ring[m_nCount++ % kDistance] = item;
    }
    void drain()
    {
        for (std::size_t i = m_nCount > kDistance ? m_nCount - kDistance : 0; i < m_nCount; ++i)
            m_process(m_ring[i % kDistance]);
        m_nCount = 0;
    }

private:
    static constexpr std::size_t kDistance = 16;
    Process m_process;
    std::array<Item, kDistance> m_ring{};
    std::size_t m_nCount = 0;
};

template <class Item, class Process>
Prefetched<Item, Process> prefetched(Process process)
{
    return Prefetched<Item, Process>(process);
}

// The lists one after the other; each is freed once it is copied.
template <class T>
std::vector<T> joined(std::vector<std::vector<T>>& lists)
{
    std::size_t size = 0;
    for (const std::vector<T>& list : lists)
        size += list.size();
    std::vector<T> all;
    all.reserve(size);
    for (std::vector<T>& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
        list = {};
    }
    return all;
}

// The keys that occur more than once, sorted. The keys are spread into buckets by their leading
// bits, so that each bucket is handled within the cache: by a bitmap of the remaining bits where
// they are few, by sorting otherwise. Sorting the whole list would take several passes over
// memory. Chunks of the keys are counted and spread on all cores, each into its own place within
// every bucket, so that a bucket holds its keys in their order in the list; the buckets are then
// handled on all cores too, a run of them at a time.
std::vector<std::uint64_t> repeatedKeys(const std::vector<std::uint64_t>& keys, unsigned bits)
{
    constexpr std::size_t kBucketSize = 4096;
    constexpr unsigned kMaxBitmapBits = 20; // 128 KiB, within the second-level cache
    constexpr unsigned kMaxBucketBits = 16;
    constexpr std::size_t kMaxChunks = 16;
    constexpr std::size_t kKeysPerChunk = 1 << 16;
    constexpr std::size_t kBucketsPerRun = 256;
    const bool fitBitmap = bits <= kMaxBitmapBits + kMaxBucketBits;
    unsigned bucketBits = 0;
    while (bucketBits < std::min(bits, kMaxBucketBits) &&
           ((keys.size() >> bucketBits) > kBucketSize || (fitBitmap && bits - bucketBits > kMaxBitmapBits)))
        ++bucketBits;
    const unsigned shift = bits - bucketBits;
    const auto bucketOf = [&](std::uint64_t key) { return shift >= 64 ? 0 : static_cast<std::size_t>(key >> shift); };
    const std::size_t buckets = std::size_t{1} << bucketBits;
    const std::size_t chunks = std::clamp<std::size_t>(keys.size() / kKeysPerChunk, 1, kMaxChunks);
    const auto chunkStart = [&](std::size_t chunk) { return keys.size() * chunk / chunks; };
    std::vector<std::size_t> next(chunks * buckets); // of chunk c in bucket b at c * buckets + b
    parallelParts(chunks, [&](std::size_t chunk) {
        for (std::size_t i = chunkStart(chunk); i < chunkStart(chunk + 1); ++i)
            ++next[chunk * buckets + bucketOf(keys[i])];
    });
    std::vector<std::size_t> start(buckets + 1);
    std::size_t placed = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        start[b] = placed;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk)
            placed += std::exchange(next[chunk * buckets + b], placed);
    }
    start[buckets] = placed;
    std::vector<std::uint64_t> spread(keys.size());
    parallelParts(chunks, [&](std::size_t chunk) {
        for (std::size_t i = chunkStart(chunk); i < chunkStart(chunk + 1); ++i)
            spread[next[chunk * buckets + bucketOf(keys[i])]++] = keys[i];
    });

    const bool byBitmap = shift <= kMaxBitmapBits;
    const std::uint64_t low = shift >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << shift) - 1;
    std::vector<std::vector<std::uint64_t>> repeatedOf((buckets + kBucketsPerRun - 1) / kBucketsPerRun);
    parallelParts(repeatedOf.size(), [&](std::size_t run) {
        std::vector<std::uint64_t> seen(byBitmap ? ((std::uint64_t{1} << shift) + 63) / 64 : 0);
        std::vector<std::uint64_t>& repeated = repeatedOf[run];
        for (std::size_t b = run * kBucketsPerRun; b < std::min(buckets, (run + 1) * kBucketsPerRun); ++b) {
            const auto first = spread.begin() + static_cast<std::ptrdiff_t>(start[b]);
            const auto last = spread.begin() + static_cast<std::ptrdiff_t>(start[b + 1]);
            const std::size_t before = repeated.size();
            if (byBitmap) {
                for (auto it = first; it != last; ++it) {
                    const std::uint64_t i = *it & low;
                    if ((seen[i >> 6] >> (i & 63)) & 1)
                        repeated.push_back(*it);
                    seen[i >> 6] |= std::uint64_t{1} << (i & 63);
                }
                for (auto it = first; it != last; ++it)
                    seen[(*it & low) >> 6] = 0;
            } else {
                std::sort(first, last);
                for (auto it = first; it != last && it + 1 != last; ++it)
                    if (*it == *(it + 1))
                        repeated.push_back(*it);
            }
            std::sort(repeated.begin() + static_cast<std::ptrdiff_t>(before), repeated.end());
            repeated.erase(std::unique(repeated.begin() + static_cast<std::ptrdiff_t>(before), repeated.end()),
                           repeated.end());
        }
    });
    return joined(repeatedOf);
}

// One bit per key, set by several threads at once.
class Bitmap {
public:
    explicit Bitmap(std::uint64_t bits) : m_words((bits + 63) / 64) {}

    const void* address(std::uint64_t i) const { return &m_words[i >> 6]; }
    bool testAndSet(std::uint64_t i)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        return (std::atomic_ref<std::uint64_t>(m_words[i >> 6]).fetch_or(bit, std::memory_order_relaxed) & bit) != 0;
    }
    // Only once no thread sets bits any more.
    bool test(std::uint64_t i) const { return (m_words[i >> 6] >> (i & 63)) & 1; }
    void clear() { std::fill(m_words.begin(), m_words.end(), 0); }
    // In increasing order, found on all cores.
    std::vector<std::uint64_t> setBits() const
    {
        constexpr std::size_t kWordsPerPart = 1 << 16;
        std::vector<std::vector<std::uint64_t>> bitsOf((m_words.size() + kWordsPerPart - 1) / kWordsPerPart);
        parallelParts(bitsOf.size(), [&](std::size_t part) {
            const std::size_t last = std::min(m_words.size(), (part + 1) * kWordsPerPart);
            for (std::size_t w = part * kWordsPerPart; w < last; ++w)
                for (std::uint64_t word = m_words[w]; word != 0; word &= word - 1)
                    bitsOf[part].push_back(std::uint64_t{w} * 64 + static_cast<unsigned>(std::countr_zero(word)));
        });
        return joined(bitsOf);
    }

private:
    std::vector<std::uint64_t> m_words;
};

// The repeated keys in order, each known by its rank. An index of where the keys of each value of
// the leading bits start leaves a search among a few keys.
class KeyRanks {
public:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    KeyRanks(std::vector<std::uint64_t> sortedKeys, unsigned bits) : m_keys(std::move(sortedKeys))
    {
        if (m_keys.size() >= kAbsent)
            throw std::length_error("findDuplicateStrands: too many repeated strands");
        constexpr unsigned kMaxIndexBits = 24;
        unsigned indexBits = 1;
        while (indexBits < std::min(bits, kMaxIndexBits) && (std::size_t{1} << indexBits) < m_keys.size())
            ++indexBits;
        m_nShift = bits - indexBits;
        m_starts.assign((std::size_t{1} << indexBits) + 1, 0);
        for (const std::uint64_t key : m_keys)
            ++m_starts[(key >> m_nShift) + 1];
        for (std::size_t i = 1; i < m_starts.size(); ++i)
            m_starts[i] += m_starts[i - 1];
    }

    std::size_t size() const { return m_keys.size(); }
    std::uint64_t key(std::uint32_t rank) const { return m_keys[rank]; }
    const std::vector<std::uint64_t>& keys() const { return m_keys; }
    // Where the search for a key reads: the index of its leading bits, then the keys it points to.
    const void* indexAddress(std::uint64_t key) const { return &m_starts[key >> m_nShift]; }
    const void* keysAddress(std::uint64_t key) const { return m_keys.data() + m_starts[key >> m_nShift]; }
    std::uint32_t rankOf(std::uint64_t key) const
    {
        const std::size_t bucket = key >> m_nShift;
        const auto first = m_keys.begin() + m_starts[bucket];
        const auto last = m_keys.begin() + m_starts[bucket + 1];
        const auto it = std::lower_bound(first, last, key);
        return it != last && *it == key ? static_cast<std::uint32_t>(it - m_keys.begin()) : kAbsent;
    }

private:
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_starts;
    unsigned m_nShift;
};

// The repeated keys and a bitmap, exact over all codes or over hashes of the keys, that lets few
// other windows through to the search for their rank.
class KeyFilter {
public:
    // bitmap holds exactly the repeated keys.
    KeyFilter(Bitmap bitmap, KeyRanks ranks) : m_ranks(std::move(ranks)), m_nHashBits(0), m_bitmap(std::move(bitmap)) {}
    explicit KeyFilter(KeyRanks ranks)
        : m_ranks(std::move(ranks)), m_nHashBits(hashBits(m_ranks.size())), m_bitmap(std::uint64_t{1} << m_nHashBits)
    {
        for (const std::uint64_t key : m_ranks.keys())
            m_bitmap.testAndSet(slot(key));
    }

    const KeyRanks& ranks() const { return m_ranks; }
    const void* address(std::uint64_t key) const { return m_bitmap.address(slot(key)); }
    // Whether the key may be one of the repeated ones; those that are not, with few exceptions.
    bool passes(std::uint64_t key) const { return m_bitmap.test(slot(key)); }

private:
    // About 16 bits a key, so that one window in a few thousand passes by chance.
    static unsigned hashBits(std::size_t keys)
    {
        unsigned bits = 16;
        while (bits < 32 && (std::uint64_t{1} << bits) < 16 * keys)
            ++bits;
        return bits;
    }
    std::uint64_t slot(std::uint64_t key) const { return m_nHashBits == 0 ? key : mixed(key) >> (64 - m_nHashBits); }

    KeyRanks m_ranks;
    unsigned m_nHashBits;
    Bitmap m_bitmap;
};

// The first pass by a bitmap of all codes, whose bits then mark the repeated codes alone.
KeyFilter repeatedByBitmap(const WindowParts& parts, unsigned k)
{
    Bitmap bitmap(std::uint64_t{1} << (2 * k));
    std::vector<std::vector<std::uint64_t>> again(parts.count());
    parallelParts(parts.count(), [&](std::size_t part) {
        auto windows = prefetched<WindowKey>([&](const WindowKey& window) {
            if (bitmap.testAndSet(window.key) || window.selfComplementary)
                again[part].push_back(window.key);
        });
        parts.forEach(part, [&](SizeType, SizeType, const WindowKey& window) {
            windows.push(bitmap.address(window.key), window);
        });
        windows.drain();
    });
    bitmap.clear();
    parallelParts(again.size(), [&](std::size_t part) {
        auto keys = prefetched<std::uint64_t>([&](std::uint64_t key) { bitmap.testAndSet(key); });
        for (const std::uint64_t key : again[part])
            keys.push(bitmap.address(key), key);
        keys.drain();
        again[part] = {};
    });
    KeyRanks ranks(bitmap.setBits(), 2 * k);
    return KeyFilter(std::move(bitmap), std::move(ranks));
}

// The first pass by sorting the keys of all windows, which the parts write into one list after
// counting their windows.
KeyFilter repeatedBySorting(const WindowParts& parts, unsigned bits)
{
    std::vector<std::uint64_t> firstWindow(parts.count() + 1, 0); // of each part in the list
    parallelParts(parts.count(), [&](std::size_t part) {
        parts.forEach(part, [&](SizeType, SizeType, const WindowKey&) { ++firstWindow[part + 1]; });
    });
    for (std::size_t part = 0; part < parts.count(); ++part)
        firstWindow[part + 1] += firstWindow[part];
    std::vector<std::uint64_t> all(firstWindow.back());
    std::vector<std::vector<std::uint64_t>> selfComplementary(parts.count());
    parallelParts(parts.count(), [&](std::size_t part) {
        std::uint64_t* next = all.data() + firstWindow[part];
        parts.forEach(part, [&](SizeType, SizeType, const WindowKey& window) {
            *next++ = window.key;
            if (window.selfComplementary)
                selfComplementary[part].push_back(window.key);
        });
    });
    std::vector<std::uint64_t> repeated = repeatedKeys(all, bits);
    all = {};
    for (const std::vector<std::uint64_t>& keys : selfComplementary)
        repeated.insert(repeated.end(), keys.begin(), keys.end());
    std::sort(repeated.begin(), repeated.end());
    repeated.erase(std::unique(repeated.begin(), repeated.end()), repeated.end());
    return KeyFilter(KeyRanks(std::move(repeated), bits));
}

struct Candidate {
    std::uint32_t rank; // of the window's key, and in the end the number of its strand
    SizeType sequence;
    SizeType position;
    bool reverse;
    bool selfComplementary;
};

// The second pass: the windows whose keys repeat, in pool order part by part. A window goes
// through three steps, each of which asks for the memory of the next while windows ahead of it
// are served: the filter's bit, the index of the keys, and the keys that the index points to.
std::vector<std::vector<Candidate>> candidatesOf(const WindowParts& parts, const KeyFilter& filter)
{
    struct Window {
        SizeType sequence;
        SizeType position;
        WindowKey key;
    };
    const KeyRanks& ranks = filter.ranks();
    std::vector<std::vector<Candidate>> candidates(parts.count());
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

StrandOccurrence readingOf(const Candidate& at)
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
std::vector<std::uint32_t> firstPlaces(const std::vector<std::vector<Candidate>>& candidates)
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
std::vector<std::uint32_t> firstOfEach(const std::vector<std::vector<Candidate>>& candidates,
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
std::size_t byLetters(std::vector<std::vector<Candidate>>& candidates, std::size_t keys, const PackedTexts& letters)
{
    const std::size_t parts = candidates.size();
    parallelParts(parts, [&](std::size_t part) {
        for (Candidate& at : candidates[part]) {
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
            if (const Candidate& at = candidates[part][i]; first[at.rank] == partStart[part] + i)
                firstReading[at.rank] = readingOf(at);
    });
    std::vector<std::vector<Candidate*>> othersOf(parts);
    parallelParts(parts, [&](std::size_t part) {
        for (Candidate& at : candidates[part])
            if (letters.compare(readingOf(at), firstReading[at.rank]) != 0)
                othersOf[part].push_back(&at);
    });
    std::vector<Candidate*> others = joined(othersOf);
    std::sort(others.begin(), others.end(), [&](const Candidate* a, const Candidate* b) {
        return a->rank != b->rank ? a->rank < b->rank : letters.compare(readingOf(*a), readingOf(*b)) < 0;
    });
    std::uint64_t strands = keys;
    std::uint32_t key = 0;
    StrandOccurrence reading;
    for (std::size_t i = 0; i < others.size(); ++i) {
        Candidate& at = *others[i];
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

// The candidates grouped by the strand whose number they carry in place of their rank, on all
// cores; a strand with one occurrence (a hash that agreed by chance) is left out. A strand's first
// window is its least place in pool order, and the strands are numbered in the order of their
// first windows. The occurrences are counted and placed by strand, and each strand's few
// occurrences then sorted back into pool order.
RepeatedStrands grouped(const std::vector<std::vector<Candidate>>& candidates, std::size_t strands,
                        std::vector<std::string_view> texts, unsigned k)
{
    constexpr std::uint32_t kLeftOut = std::numeric_limits<std::uint32_t>::max();
    constexpr std::size_t kStrandsPerPart = 1 << 14;
    const std::size_t parts = candidates.size();
    const std::vector<std::uint32_t> partStart = firstPlaces(candidates);
    std::vector<std::uint32_t> first = firstOfEach(candidates, partStart, strands);
    std::vector<std::uint32_t> next(strands, 0); // each strand's count, then where its next goes
    parallelParts(parts, [&](std::size_t part) {
        for (const Candidate& at : candidates[part])
            std::atomic_ref<std::uint32_t>(next[at.rank])
                .fetch_add(at.selfComplementary ? 2 : 1, std::memory_order_relaxed);
    });
    parallelFor(strands, [&](std::uint64_t strand) {
        if (next[strand] < 2)
            next[strand] = kLeftOut;
    });
    std::vector<std::vector<std::uint32_t>> firstStrands(parts); // of those that each part starts
    parallelParts(parts, [&](std::size_t part) {
        for (std::size_t i = 0; i < candidates[part].size(); ++i)
            if (const std::uint32_t strand = candidates[part][i].rank;
                first[strand] == partStart[part] + i && next[strand] != kLeftOut)
                firstStrands[part].push_back(strand);
    });
    first = {};

    RepeatedStrands result;
    result.k = k;
    result.texts = std::move(texts);
    const std::vector<std::uint32_t> numberOf = joined(firstStrands); // of each strand in the result
    result.ends.resize(numberOf.size());
    std::uint32_t occurrences = 0;
    for (std::size_t strand = 0; strand < numberOf.size(); ++strand) {
        occurrences += std::exchange(next[numberOf[strand]], occurrences);
        result.ends[strand] = occurrences;
    }
    result.occurrences.resize(occurrences);
    parallelParts(parts, [&](std::size_t part) {
        for (const Candidate& at : candidates[part]) {
            std::atomic_ref<std::uint32_t> place(next[at.rank]);
            if (place.load(std::memory_order_relaxed) == kLeftOut)
                continue;
            const std::uint32_t i = place.fetch_add(at.selfComplementary ? 2 : 1, std::memory_order_relaxed);
            result.occurrences[i] = readingOf(at);
            if (at.selfComplementary)
                result.occurrences[i + 1] = {at.sequence, at.position, true};
        }
    });
    parallelParts((numberOf.size() + kStrandsPerPart - 1) / kStrandsPerPart, [&](std::size_t part) {
        const std::size_t last = std::min(numberOf.size(), (part + 1) * kStrandsPerPart);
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
    const bool coded = k <= kMaxCodedLength;
    const KeyFilter filter = firstPassByBitmap(k, parts.windows()) ? repeatedByBitmap(parts, k)
                                                                   : repeatedBySorting(parts, coded ? 2 * k : 64);
    if (filter.ranks().size() == 0)
        return none;
    std::vector<std::vector<Candidate>> candidates = candidatesOf(parts, filter);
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
        windows += sequence.Length() >= k ? sequence.Length() - k + 1 : 0;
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
