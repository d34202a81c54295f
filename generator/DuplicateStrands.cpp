#include "generator/DuplicateStrands.h"

#include "generator/StrandCoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {

constexpr unsigned kMaxCodedLength = 32;
constexpr unsigned kMaxBitmapLength = 16;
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

struct Candidate {
    WindowKey window;
    SizeType sequence;
    SizeType position;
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

    // visit(position, WindowKey) for each window of text that holds only bases.
    template <class Visit>
    void forEach(const std::string& text, Visit visit) const
    {
        std::uint64_t forward = 0, reverse = 0;
        std::uint64_t power = 1; // kHashBase^run while the window fills
        unsigned run = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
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
            if (++run >= m_nK) {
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

// Least significant digit first, eleven bits at a time (the buckets' write positions stay in the
// first-level cache), passing over digits that all keys share; stable, so that items of one key
// keep their order.
template <class Item, class KeyOf>
void radixSort(std::vector<Item>& items, unsigned bits, KeyOf keyOf)
{
    constexpr unsigned kDigitBits = 11;
    constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;
    std::vector<Item> buffer(items.size());
    std::vector<std::size_t> start(kDigitMask + 2);
    for (unsigned shift = 0; shift < bits; shift += kDigitBits) {
        std::fill(start.begin(), start.end(), 0);
        for (const Item& item : items)
            ++start[((keyOf(item) >> shift) & kDigitMask) + 1];
        if (std::any_of(start.begin() + 1, start.end(), [&](std::size_t n) { return n == items.size(); }))
            continue;
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (const Item& item : items)
            buffer[start[(keyOf(item) >> shift) & kDigitMask]++] = item;
        items.swap(buffer);
    }
}

// The keys that occur more than once, sorted. The keys are spread into buckets by their leading
// bits in one pass, so that each bucket is handled within the cache: by a bitmap of the remaining
// bits where they are few, by sorting otherwise. Sorting the whole list would take several passes
// over memory.
std::vector<std::uint64_t> repeatedKeys(const std::vector<std::uint64_t>& keys, unsigned bits)
{
    constexpr std::size_t kBucketSize = 4096;
    constexpr unsigned kMaxBitmapBits = 20; // 128 KiB, within the second-level cache
    constexpr unsigned kMaxBucketBits = 16;
    const bool fitBitmap = bits <= kMaxBitmapBits + kMaxBucketBits;
    unsigned bucketBits = 0;
    while (bucketBits < std::min(bits, kMaxBucketBits) &&
           ((keys.size() >> bucketBits) > kBucketSize || (fitBitmap && bits - bucketBits > kMaxBitmapBits)))
        ++bucketBits;
    const unsigned shift = bits - bucketBits;
    const auto bucketOf = [&](std::uint64_t key) { return shift >= 64 ? 0 : static_cast<std::size_t>(key >> shift); };
    std::vector<std::size_t> start((std::size_t{1} << bucketBits) + 1);
    for (std::uint64_t key : keys)
        ++start[bucketOf(key) + 1];
    for (std::size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    std::vector<std::uint64_t> spread(keys.size());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (std::uint64_t key : keys)
        spread[next[bucketOf(key)]++] = key;

    const bool byBitmap = shift <= kMaxBitmapBits;
    const std::uint64_t low = shift >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << shift) - 1;
    std::vector<std::uint64_t> seen(byBitmap ? ((std::uint64_t{1} << shift) + 63) / 64 : 0);
    std::vector<std::uint64_t> repeated;
    for (std::size_t b = 0; b + 1 < start.size(); ++b) {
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
    return repeated;
}

class Bitmap {
public:
    explicit Bitmap(std::uint64_t bits) : m_words((bits + 63) / 64) {}
    bool testAndSet(std::uint64_t i)
    {
        const std::uint64_t bit = std::uint64_t{1} << (i & 63);
        const bool was = (m_words[i >> 6] & bit) != 0;
        m_words[i >> 6] |= bit;
        return was;
    }
    bool test(std::uint64_t i) const { return (m_words[i >> 6] >> (i & 63)) & 1; }

private:
    std::vector<std::uint64_t> m_words;
};

// Whether a key is one of the repeated ones: exactly, by a bitmap over all codes of the given
// number of bits, or by a bitmap over hashes, passing on to a search in the sorted keys.
class KeyFilter {
public:
    KeyFilter(const std::vector<std::uint64_t>& repeated, unsigned codeBits)
        : m_repeated(repeated),
          m_bExact(codeBits > 0),
          m_nBits(codeBits > 0 ? codeBits : hashBits(repeated.size())),
          m_bitmap(std::uint64_t{1} << m_nBits)
    {
        for (std::uint64_t key : repeated)
            m_bitmap.testAndSet(slot(key));
    }

    bool contains(std::uint64_t key) const
    {
        return m_bitmap.test(slot(key)) && (m_bExact || std::binary_search(m_repeated.begin(), m_repeated.end(), key));
    }

private:
    // About 16 bits a key, so that one window in a few thousand passes by chance.
    static unsigned hashBits(std::size_t keys)
    {
        unsigned bits = 16;
        while (bits < 32 && (std::uint64_t{1} << bits) < 16 * keys)
            ++bits;
        return bits;
    }
    std::uint64_t slot(std::uint64_t key) const { return m_bExact ? key : mixed(key) >> (64 - m_nBits); }

    const std::vector<std::uint64_t>& m_repeated;
    bool m_bExact;
    unsigned m_nBits;
    Bitmap m_bitmap;
};

std::string reverseComplement(const std::string& strand)
{
    static constexpr char kLetters[] = "acgt";
    std::string result(strand.rbegin(), strand.rend());
    for (char& c : result)
        c = kLetters[3 - kBaseCode[static_cast<unsigned char>(c)]];
    return result;
}

std::string lowerWindow(const std::string& text, std::size_t position, unsigned k)
{
    static constexpr char kLetters[] = "acgt";
    std::string window(k, 'a');
    for (unsigned i = 0; i < k; ++i)
        window[i] = kLetters[kBaseCode[static_cast<unsigned char>(text[position + i])]];
    return window;
}

// The occurrences of the candidate windows grouped by their strand's code, which is its key:
// sorted by key, each key's run keeps the pool order, and the runs are put in the order of their
// first windows.
std::vector<DuplicateStrand> groupedByCode(std::vector<Candidate> candidates, unsigned k)
{
    static constexpr char kLetters[] = "acgt";
    radixSort(candidates, 2 * k, [](const Candidate& c) { return c.window.key; });
    std::vector<std::pair<std::size_t, std::size_t>> runs; // first and end index in candidates
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (i == 0 || candidates[i].window.key != candidates[i - 1].window.key)
            runs.emplace_back(i, i + 1);
        else
            runs.back().second = i + 1;
    const auto place = [&](const std::pair<std::size_t, std::size_t>& run) {
        return std::pair{candidates[run.first].sequence, candidates[run.first].position};
    };
    std::sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    std::vector<DuplicateStrand> strands;
    strands.reserve(runs.size());
    for (const auto& [first, end] : runs) {
        const std::uint64_t key = candidates[first].window.key;
        std::string strand(k, 'a');
        for (unsigned i = 0; i < k; ++i)
            strand[i] = kLetters[(key >> (2 * (k - 1 - i))) & 3];
        std::vector<StrandOccurrence> occurrences;
        for (std::size_t i = first; i < end; ++i) {
            const Candidate& at = candidates[i];
            occurrences.push_back({at.sequence, at.position, at.window.reverse});
            if (at.window.selfComplementary)
                occurrences.push_back({at.sequence, at.position, true});
        }
        strands.push_back({std::move(strand), std::move(occurrences)});
    }
    return strands;
}

// The occurrences of the candidate windows grouped by their letters, as the definition reads:
// hashes that agree by chance part here.
std::vector<DuplicateStrand> groupedByLetters(const std::vector<std::string>& texts,
                                              const std::vector<Candidate>& candidates, unsigned k)
{
    std::vector<DuplicateStrand> strands;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (const Candidate& at : candidates) {
        std::string window = lowerWindow(texts[at.sequence], at.position, k);
        std::string rc = reverseComplement(window);
        const bool reverse = rc < window;
        std::string& strand = reverse ? rc : window;
        const auto [it, added] = indexOf.try_emplace(strand, strands.size());
        if (added)
            strands.push_back({strand, {}});
        strands[it->second].occurrences.push_back({at.sequence, at.position, reverse});
        if (window == rc)
            strands[it->second].occurrences.push_back({at.sequence, at.position, true});
    }
    std::erase_if(strands, [](const DuplicateStrand& d) { return d.occurrences.size() < 2; });
    return strands;
}

} // namespace

std::vector<DuplicateStrand> findDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k)
{
    std::vector<std::string> texts;
    texts.reserve(pool.size());
    for (const SYSDNA& sequence : pool)
        texts.push_back(sequence.text());
    return findDuplicateStrands(texts, k);
}

std::vector<DuplicateStrand> findDuplicateStrands(const std::vector<std::string>& texts, SizeType k)
{
    if (k == 0)
        return {};
    std::uint64_t windows = 0;
    for (const std::string& text : texts)
        windows += text.size() >= k ? text.size() - k + 1 : 0;
    const WindowKeys keys(k);
    const bool coded = k <= kMaxCodedLength;
    const bool useBitmap = k <= kMaxBitmapLength && (std::uint64_t{1} << (2 * k)) / 8 <= 16 * windows;

    std::vector<std::uint64_t> repeated;
    std::optional<Bitmap> bitmap;
    if (useBitmap) {
        bitmap.emplace(std::uint64_t{1} << (2 * k));
        for (const std::string& text : texts)
            keys.forEach(text, [&](std::size_t, const WindowKey& window) {
                if (bitmap->testAndSet(window.key) || window.selfComplementary)
                    repeated.push_back(window.key);
            });
    } else {
        std::vector<std::uint64_t> all;
        all.reserve(windows);
        for (const std::string& text : texts)
            keys.forEach(text, [&](std::size_t, const WindowKey& window) {
                all.push_back(window.key);
                if (window.selfComplementary)
                    repeated.push_back(window.key);
            });
        const std::vector<std::uint64_t> twice = repeatedKeys(all, coded ? 2 * k : 64);
        repeated.insert(repeated.end(), twice.begin(), twice.end());
    }
    std::sort(repeated.begin(), repeated.end());
    repeated.erase(std::unique(repeated.begin(), repeated.end()), repeated.end());
    if (repeated.empty())
        return {};

    // The second pass looks each window up: in the bitmap, now of the repeated strands only, or
    // in a bitmap of their hashes that lets few others through to the search.
    const KeyFilter filter(repeated, useBitmap ? 2 * k : 0);
    std::vector<Candidate> candidates;
    for (SizeType s = 0; s < texts.size(); ++s)
        keys.forEach(texts[s], [&](std::size_t position, const WindowKey& window) {
            if (filter.contains(window.key))
                candidates.push_back({window, s, static_cast<SizeType>(position)});
        });
    return coded ? groupedByCode(std::move(candidates), k) : groupedByLetters(texts, candidates, k);
}
