#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Keys of some bits spread into buckets by their leading bits, so that each bucket is handled
// within the cache: by a bitmap of the remaining bits where they are few, by sorting otherwise.
// Sorting the whole list would take several passes over memory. Chunks of the keys are counted
// and spread on all cores, each into its own place within every bucket, so that a bucket holds
// its keys in their order in the list; the buckets are then handled on all cores too, a run of
// them at a time.
class KeyBuckets {
public:
    KeyBuckets(const std::vector<std::uint64_t>& keys, unsigned bits);

    // The keys that occur more than once, sorted. Sorts the buckets that it does not handle by a
    // bitmap.
    std::vector<std::uint64_t> repeated();

private:
    static unsigned bucketBits(std::size_t keys, unsigned bits);
    std::size_t bucketOf(std::uint64_t key) const
    {
        return m_nShift >= 64 ? 0 : static_cast<std::size_t>(key >> m_nShift);
    }
    void spread(const std::vector<std::uint64_t>& keys);
    // Appends the keys of a bucket that occur more than once, by a bitmap of the bits below its
    // leading ones, which is left clear, or by sorting the bucket.
    void repeatedByBitmap(std::size_t bucket, std::vector<std::uint64_t>& seen,
                          std::vector<std::uint64_t>& repeated) const;
    void repeatedBySorting(std::size_t bucket, std::vector<std::uint64_t>& repeated);

    unsigned m_nShift; // bits of a key below those that choose its bucket
    std::size_t m_nBuckets;
    std::vector<std::size_t> m_vecStarts; // where each bucket starts among the keys, and their count
    std::vector<std::uint64_t> m_vecKeys;
};
