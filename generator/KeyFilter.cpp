#include "generator/KeyFilter.h"

#include "generator/KeyBuckets.h"
#include "generator/ParallelFor.h"
#include "generator/Prefetched.h"
#include "generator/WindowParts.h"

#include <algorithm>
#include <utility>
#include <vector>

KeyFilter KeyFilter::byBitmap(const WindowParts& parts, unsigned k)
{
    AtomicBitmap bitmap(std::uint64_t{1} << (2 * k));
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

KeyFilter KeyFilter::bySorting(const WindowParts& parts, unsigned bits)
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
    std::vector<std::uint64_t> repeated = KeyBuckets(all, bits).repeated();
    all = {};
    for (const std::vector<std::uint64_t>& keys : selfComplementary)
        repeated.insert(repeated.end(), keys.begin(), keys.end());
    std::sort(repeated.begin(), repeated.end());
    repeated.erase(std::unique(repeated.begin(), repeated.end()), repeated.end());
    return KeyFilter(KeyRanks(std::move(repeated), bits));
}

KeyFilter::KeyFilter(AtomicBitmap bitmap, KeyRanks ranks)
    : m_ranks(std::move(ranks)), m_nHashBits(0), m_bitmap(std::move(bitmap))
{
}

KeyFilter::KeyFilter(KeyRanks ranks)
    : m_ranks(std::move(ranks)), m_nHashBits(hashBits(m_ranks.size())), m_bitmap(std::uint64_t{1} << m_nHashBits)
{
    for (const std::uint64_t key : m_ranks.keys())
        m_bitmap.testAndSet(slot(key));
}

// About 16 bits a key, so that one window in a few thousand passes by chance.
unsigned KeyFilter::hashBits(std::size_t keys)
{
    unsigned bits = 16;
    while (bits < 32 && (std::uint64_t{1} << bits) < 16 * keys)
        ++bits;
    return bits;
}
