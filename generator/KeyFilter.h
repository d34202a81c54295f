#pragma once

#include "generator/AtomicBitmap.h"
#include "generator/KeyRanks.h"
#include "generator/MixedBits.h"

#include <cstdint>

class WindowParts;

// The repeated keys and a bitmap, exact over all codes or over hashes of the keys, that lets few
// other windows through to the search for their rank. It is the outcome of the first pass of the
// search for repeated strands, found in one of two ways.
class KeyFilter {
public:
    // The first pass by a bitmap of all codes of k bases, whose bits then mark the repeated codes
    // alone.
    static KeyFilter byBitmap(const WindowParts& parts, unsigned k);
    // The first pass by sorting the keys of all windows, of the given bits, which the parts write
    // into one list after counting their windows.
    static KeyFilter bySorting(const WindowParts& parts, unsigned bits);

    // bitmap holds exactly the repeated keys.
    KeyFilter(AtomicBitmap bitmap, KeyRanks ranks);
    explicit KeyFilter(KeyRanks ranks);

    const KeyRanks& ranks() const { return m_ranks; }
    const void* address(std::uint64_t key) const { return m_bitmap.address(slot(key)); }
    // Whether the key may be one of the repeated ones; those that are not, with few exceptions.
    bool passes(std::uint64_t key) const { return m_bitmap.test(slot(key)); }

private:
    static unsigned hashBits(std::size_t keys);
    std::uint64_t slot(std::uint64_t key) const
    {
        return m_nHashBits == 0 ? key : mixedBits(key) >> (64 - m_nHashBits);
    }

    KeyRanks m_ranks;
    unsigned m_nHashBits;
    AtomicBitmap m_bitmap;
};
