#include "generator/KeyBuckets.h"

#include "generator/Joined.h"
#include "generator/ParallelFor.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kBucketSize = 4096;
constexpr unsigned kMaxBitmapBits = 20; // 128 KiB, within the second-level cache
constexpr unsigned kMaxBucketBits = 16;
constexpr std::size_t kMaxChunks = 16;
constexpr std::size_t kKeysPerChunk = 1 << 16;
constexpr std::size_t kBucketsPerRun = 256;

} // namespace

KeyBuckets::KeyBuckets(const std::vector<std::uint64_t>& keys, unsigned bits)
    : m_nShift(bits - bucketBits(keys.size(), bits)), m_nBuckets(std::size_t{1} << (bits - m_nShift))
{
    spread(keys);
}

unsigned KeyBuckets::bucketBits(std::size_t keys, unsigned bits)
{
    const bool fitBitmap = bits <= kMaxBitmapBits + kMaxBucketBits;
    unsigned bucketBits = 0;
    while (bucketBits < std::min(bits, kMaxBucketBits) &&
           ((keys >> bucketBits) > kBucketSize || (fitBitmap && bits - bucketBits > kMaxBitmapBits)))
        ++bucketBits;
    return bucketBits;
}

void KeyBuckets::spread(const std::vector<std::uint64_t>& keys)
{
    const std::size_t chunks = std::clamp<std::size_t>(keys.size() / kKeysPerChunk, 1, kMaxChunks);
    const auto chunkStart = [&](std::size_t chunk) { return keys.size() * chunk / chunks; };
    std::vector<std::size_t> next(chunks * m_nBuckets); // of chunk c in bucket b at c * buckets + b
    parallelParts(chunks, [&](std::size_t chunk) {
        for (std::size_t i = chunkStart(chunk); i < chunkStart(chunk + 1); ++i)
            ++next[chunk * m_nBuckets + bucketOf(keys[i])];
    });
    m_vecStarts.resize(m_nBuckets + 1);
    std::size_t placed = 0;
    for (std::size_t b = 0; b < m_nBuckets; ++b) {
        m_vecStarts[b] = placed;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk)
            placed += std::exchange(next[chunk * m_nBuckets + b], placed);
    }
    m_vecStarts[m_nBuckets] = placed;
    m_vecKeys.resize(keys.size());
    parallelParts(chunks, [&](std::size_t chunk) {
        for (std::size_t i = chunkStart(chunk); i < chunkStart(chunk + 1); ++i)
            m_vecKeys[next[chunk * m_nBuckets + bucketOf(keys[i])]++] = keys[i];
    });
}

std::vector<std::uint64_t> KeyBuckets::repeated()
{
    const bool byBitmap = m_nShift <= kMaxBitmapBits;
    std::vector<std::vector<std::uint64_t>> repeatedOf((m_nBuckets + kBucketsPerRun - 1) / kBucketsPerRun);
    parallelParts(repeatedOf.size(), [&](std::size_t run) {
        std::vector<std::uint64_t> seen(byBitmap ? ((std::uint64_t{1} << m_nShift) + 63) / 64 : 0);
        std::vector<std::uint64_t>& repeated = repeatedOf[run];
        for (std::size_t b = run * kBucketsPerRun; b < std::min(m_nBuckets, (run + 1) * kBucketsPerRun); ++b) {
            const std::size_t before = repeated.size();
            if (byBitmap)
                repeatedByBitmap(b, seen, repeated);
            else
                repeatedBySorting(b, repeated);
            std::sort(repeated.begin() + static_cast<std::ptrdiff_t>(before), repeated.end());
            repeated.erase(std::unique(repeated.begin() + static_cast<std::ptrdiff_t>(before), repeated.end()),
                           repeated.end());
        }
    });
    return joined(repeatedOf);
}

void KeyBuckets::repeatedByBitmap(std::size_t bucket, std::vector<std::uint64_t>& seen,
                                  std::vector<std::uint64_t>& repeated) const
{
    const std::uint64_t low = m_nShift >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_nShift) - 1;
    const auto first = m_vecKeys.begin() + static_cast<std::ptrdiff_t>(m_vecStarts[bucket]);
    const auto last = m_vecKeys.begin() + static_cast<std::ptrdiff_t>(m_vecStarts[bucket + 1]);
    for (auto it = first; it != last; ++it) {
        const std::uint64_t i = *it & low;
        if ((seen[i >> 6] >> (i & 63)) & 1)
            repeated.push_back(*it);
        seen[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
    for (auto it = first; it != last; ++it)
        seen[(*it & low) >> 6] = 0;
}

void KeyBuckets::repeatedBySorting(std::size_t bucket, std::vector<std::uint64_t>& repeated)
{
    const auto first = m_vecKeys.begin() + static_cast<std::ptrdiff_t>(m_vecStarts[bucket]);
    const auto last = m_vecKeys.begin() + static_cast<std::ptrdiff_t>(m_vecStarts[bucket + 1]);
    std::sort(first, last);
    for (auto it = first; it != last && it + 1 != last; ++it)
        if (*it == *(it + 1))
            repeated.push_back(*it);
}
